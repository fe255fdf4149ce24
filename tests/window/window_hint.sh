#!/bin/bash
# The hint in the real window under Xvfb: stage 4's map opened in the
# window, H pressed with xdotool, and the window's picture compared with
# the driver's offscreen shot of the same hint, as a whole and closely
# where the hint marks cells and frames the arrow (which differs before H).
#   window_hint.sh PETA_RELAY WINDOW_SHOT STAGE4_MAP WORK_DIR [PICTURE.png]
# With PICTURE.png, the window's picture is also kept there.
set -u
GAME=$1
SHOT=$2
MAP=(--play-map "$3")
WORK=$4
KEEP=${5:-}
rm -rf "$WORK"
mkdir -p "$WORK"
OPTS=(--lang en --seed 1 --date 20261224100000)
export SDL_AUDIODRIVER=dummy

fail() {
    echo "window_hint: $*" >&2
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

# Stage 4's map is played straight from its file, as a player may open it.
printf 'wait 1\nshot %s\nhint\nshot %s\n' "$WORK/plain-driver.png" "$WORK/hint-driver.png" > "$WORK/driver.txt"
"$GAME" --script "$WORK/driver.txt" "${MAP[@]}" --data-dir "$WORK/driver-data" "${OPTS[@]}" --log /dev/null \
    > "$WORK/driver.out" || fail "the driver's shot failed"
grep -q '"hint":"RFront"' "$WORK/driver.out" || fail "the driver's hint is not RFront: $(cat "$WORK/driver.out")"

"$GAME" "${MAP[@]}" --data-dir "$WORK/data" "${OPTS[@]}" --log "$WORK/game.log" > "$WORK/game.out" 2>&1 &
GAME_PID=$!
WID=$(xdotool search --sync --name "Peta's Relay" | head -n1)
[ -n "$WID" ] || fail "no window"
xdotool windowfocus "$WID"
sleep 3
# The hinted cells in front of Peta and the framed RFront arrow, in design
# pixels from the top left: before H they differ from the hint's shot.
REGION=(--region 260 570 160 290)
"$SHOT" grab "$WID" "$WORK/plain-window.png" > /dev/null || fail "cannot grab the window"
"$SHOT" compare "$WORK/plain-window.png" "$WORK/plain-driver.png" || fail "the window does not show the stage"
if "$SHOT" compare "$WORK/plain-window.png" "$WORK/hint-driver.png" "${REGION[@]}"; then
    fail "before H the window already looks like the hint"
fi
xdotool key h
sleep 1.5
"$SHOT" grab "$WID" "$WORK/hint-window.png" > /dev/null || fail "cannot grab the window"
"$SHOT" compare "$WORK/hint-window.png" "$WORK/hint-driver.png" || fail "the window does not show the driver's hint"
"$SHOT" compare "$WORK/hint-window.png" "$WORK/hint-driver.png" "${REGION[@]}" ||
    fail "the hinted cells and arrow differ from the driver's"
[ -z "$KEEP" ] || cp "$WORK/hint-window.png" "$KEEP" || fail "cannot keep the picture in $KEEP"
echo "window_hint: the real window shows the hint on stage 4"
