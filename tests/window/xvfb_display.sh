# Sourced by the window tests before they start the game: a fresh WORK
# folder, no sound device, fail (prefixed with NAME), a clean-up of the
# game (GAME_PID) and of the server at exit, and an Xvfb display of its own
# (so parallel runs do not meet). 1280 x 1200 fits the game's window at
# scale 1, and full screen then shows it at 1.25.
# Needs NAME and WORK set.
rm -rf "$WORK"
mkdir -p "$WORK"
export SDL_AUDIODRIVER=dummy

fail() {
    echo "$NAME: $*" >&2
    exit 1
}

XVFB_PID=""
GAME_PID=""
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

command -v Xvfb > /dev/null || fail "Xvfb is missing (make deps installs it)"
command -v xdotool > /dev/null || fail "xdotool is missing (make deps installs it)"

exec 5> "$WORK/display"
Xvfb -displayfd 5 -screen 0 1280x1200x24 -nolisten tcp > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
[ -s "$WORK/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$WORK/display")"
