#!/bin/bash
# A window run of the sanitizer build with the leak check on: it exits 0 with
# the project's suppression file, and without that file the report names
# libdbus (the suppression is what quiets it). A program of ours that loses
# a block on purpose is still reported with the file.
#   window_sanitizers.sh PETA_RELAY LEAK_PROBE SUPPRESSIONS WORK_DIR
set -u
GAME=$1
PROBE=$2
SUPPRESSIONS=$3
WORK=$4
NAME=window_sanitizers
source "$(dirname "$0")/xvfb_display.sh"

# Mesa's software GL driver, which Xvfb's GLX always loads, is unloaded when
# the window closes, taking the pointers to its own blocks with it; once it
# is gone LeakSanitizer can no longer name it in a report. Loaded first, it
# stays until the process ends and its blocks stay reachable.
DRIVER=$(ls /usr/lib/*/dri/swrast_dri.so /usr/lib*/dri/swrast_dri.so 2> /dev/null | head -n 1)
export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0"
if [ -n "$DRIVER" ]; then export LD_PRELOAD=$DRIVER; fi

# A window run for three seconds, ended as a polite kill ends it; its exit code.
window_run() {  # name, LSAN_OPTIONS
    XDG_STATE_HOME="$WORK/state" LSAN_OPTIONS=$2 \
        "$GAME" --data-dir "$WORK/data-$1" --lang en --seed 1 > "$WORK/$1.out" 2> "$WORK/$1.err" &
    GAME_PID=$!
    sleep 3
    kill -TERM "$GAME_PID"
    wait "$GAME_PID"
    local code=$?
    GAME_PID=""
    return $code
}

window_run suppressed "suppressions=$SUPPRESSIONS" ||
    fail "a window run exited with $? under the suppressions: $(grep -A3 'leak of' "$WORK/suppressed.err" | head -n 20)"
! grep -q "LeakSanitizer" "$WORK/suppressed.err" || fail "a window run still reported leaks"

window_run plain "" && fail "without the suppressions the window run reported nothing to suppress"
grep -q "libdbus" "$WORK/plain.err" || fail "the report without suppressions does not name libdbus: $(grep -A3 'leak of' "$WORK/plain.err" | head -n 20)"

LSAN_OPTIONS="suppressions=$SUPPRESSIONS" "$PROBE" > "$WORK/probe.out" 2> "$WORK/probe.err" &&
    fail "the leak of our own went unreported"
grep -q "loseABlockOnPurpose" "$WORK/probe.err" || fail "the report does not name our leak: $(head -n 20 "$WORK/probe.err")"
grep -q "SUMMARY: .* 4242 byte(s) leaked in 1 allocation(s)" "$WORK/probe.err" ||
    fail "more than our block was reported: $(grep -A3 'leak of' "$WORK/probe.err" | head -n 20)"
grep -A3 "Suppressions used" "$WORK/probe.err" | grep -q "libdbus-1.so" ||
    fail "the probe's window left libdbus nothing to suppress: $(head -n 20 "$WORK/probe.err")"
echo "$NAME: a window run exits 0 under the leak check; libdbus quiet only by its suppression; our own leak reported"
