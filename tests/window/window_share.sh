#!/bin/bash
# SHARE on the desktop puts the text on the clipboard and says so for two
# seconds, in the player's language. A script shown in a window on SDL's
# offscreen driver has a clipboard; a headless run has none and says nothing.
#   window_share.sh PETA_RELAY WORK_DIR
set -u
GAME=$1
WORK=$2
rm -rf "$WORK"
mkdir -p "$WORK"
export SDL_AUDIODRIVER=dummy

fail() {
    echo "window_share: $*" >&2
    exit 1
}

# The title's SHARE button, then the screen's tree three times.
SCRIPT=$'wait 4\ntap 128 648\nwait 0.1\ntree\nwait 1.7\ntree\nwait 0.3\ntree\n'

run() {  # name, language, options...
    local name=$1 lang=$2
    shift 2
    "$GAME" --script - --data-dir "$WORK/$name-data" --lang "$lang" --seed 1 --log "$WORK/$name.log" "$@" \
        <<< "$SCRIPT" > "$WORK/$name.out" 2> "$WORK/$name.err" || fail "$name: the run failed: $(cat "$WORK/$name.err")"
    [ "$(wc -l < "$WORK/$name.out")" = 3 ] || fail "$name: not three trees"
}
said() {  # name, tree number, text: 0 when that tree shows the text
    sed -n "${2}p" "$WORK/$1.out" | grep -q "\"text\":\"$3\""
}

SDL_VIDEODRIVER=offscreen run en en --window
said en 1 "Copied to the clipboard" || fail "no word of the copy after SHARE"
said en 2 "Copied to the clipboard" || fail "the word went before two seconds"
! said en 3 "Copied to the clipboard" || fail "the word stayed past two seconds"
grep -q "^\[SHARE\] copied to the clipboard$" "$WORK/en.log" || fail "the log does not say the text was copied"

SDL_VIDEODRIVER=offscreen run ja ja --window
said ja 1 "クリップボードに コピーしました" || fail "no Japanese word of the copy"

run headless en --headless
! grep -q "Copied to the clipboard" "$WORK/headless.out" || fail "a headless run has no clipboard to speak of"
grep -q "^\[SHARE\] text: " "$WORK/headless.log" || fail "the headless SHARE was not logged"
echo "window_share: the copy is said for two seconds, in both languages"
