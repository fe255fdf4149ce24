#!/bin/bash
# A window run as a player starts it from the menu, on SDL's offscreen video
# driver (asked for by SDL_VIDEODRIVER, so allowed) with no display at all:
# every log line goes to the state folder's log, standard error stays quiet
# but for warnings, --verbose shows everything there too, and a log grown
# past its limit is moved aside before the run begins again, and a HOME that
# names no folder gets no log folder made up in it. Then, with no
# display and no driver asked for, the program refuses at once: one line,
# exit 1.
#   window_log.sh PETA_RELAY RESOURCES WORK_DIR
set -u
GAME=$1
RESOURCES=$2
WORK=$3
rm -rf "$WORK"
mkdir -p "$WORK"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
LOG="$WORK/state/peta-relay/peta-relay.log"

fail() {
    echo "window_log: $*" >&2
    exit 1
}

# Runs a window run for two seconds, then ends it as a polite kill does.
window_run() {  # name, extra options...
    local name=$1
    shift
    XDG_STATE_HOME="$WORK/state" SDL_VIDEODRIVER=offscreen \
        "$GAME" --data-dir "$WORK/data" --lang en --seed 1 "$@" > "$WORK/$name.out" 2> "$WORK/$name.err" &
    local pid=$!
    sleep 2
    kill -TERM "$pid"
    wait "$pid" || fail "$name: SIGTERM ended the game with $?"
}

# A log bigger than the limit (512 KiB) from an earlier run.
mkdir -p "$(dirname "$LOG")"
head -c 600000 /dev/zero | tr '\0' 'x' > "$LOG"

window_run quiet
grep -q "^D/main: main$" "$LOG" || fail "the log file has no start line: $(head -c 300 "$LOG")"
grep -q "^\[QUIT\] " "$LOG" || fail "the log file does not show the quit"
[ "$(stat -c %s "$LOG")" -lt 100000 ] || fail "the log was not begun again: $(stat -c %s "$LOG") bytes"
[ "$(stat -c %s "$LOG.1")" = 600000 ] || fail "the earlier log was not kept as $LOG.1"
[ ! -s "$WORK/quiet.err" ] || fail "a quiet window run wrote to standard error: $(head -n 5 "$WORK/quiet.err")"

window_run verbose --verbose
grep -q "^D/main: main$" "$WORK/verbose.err" || fail "--verbose showed no log line on standard error"
[ "$(grep -c "^D/main: main$" "$LOG")" = 2 ] || fail "the second run was not added to the log"

# A warning reaches standard error without --verbose: the game's files with
# the window's icon taken out.
cp -r "$RESOURCES" "$WORK/res" || fail "cannot copy the game's files"
rm "$WORK/res/image/window_icon.png" || fail "the game's files have no window icon"
window_run warning --resources "$WORK/res"
grep -q "^window: cannot load the icon .*window_icon.png" "$WORK/warning.err" ||
    fail "the missing icon was not warned of on standard error: $(head -n 5 "$WORK/warning.err")"
! grep -q "^D/" "$WORK/warning.err" || fail "plain log lines reached standard error without --verbose"

# A HOME that names no folder gets no log folder made up inside it.
HOME="$WORK/no-home" XDG_STATE_HOME="" SDL_VIDEODRIVER=offscreen \
    "$GAME" --data-dir "$WORK/data" --lang en --seed 1 > "$WORK/no-home.out" 2> "$WORK/no-home.err" &
PID=$!
sleep 2
kill -TERM "$PID"
wait "$PID" || fail "no home: SIGTERM ended the game with $?"
[ ! -e "$WORK/no-home" ] || fail "the log made up a home folder: $(find "$WORK/no-home" | head -n 3)"
[ ! -s "$WORK/no-home.err" ] || fail "no home: standard error was not quiet: $(head -n 5 "$WORK/no-home.err")"

# No display and no driver asked for: one line, exit 1, at once.
XDG_STATE_HOME="$WORK/state" timeout 20 "$GAME" --data-dir "$WORK/data" > "$WORK/none.out" 2> "$WORK/none.err"
CODE=$?
[ "$CODE" = 1 ] || fail "with no display the program exited $CODE, not 1"
[ "$(wc -l < "$WORK/none.err")" = 1 ] || fail "with no display it said more than one line: $(cat "$WORK/none.err")"
grep -q "needs a graphical session; --headless runs without one" "$WORK/none.err" ||
    fail "with no display it did not say what to do: $(cat "$WORK/none.err")"
echo "window_log: the log file, --verbose, the warning and the no-display exit"
