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
OPTS=(--lang en --seed 1 --date 20261224100000)
NAME=window_hint
# shellcheck source=tests/window/xvfb_display.sh
source "$(dirname "$0")/xvfb_display.sh"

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
