#!/bin/bash
# The real window, played as a player would, under Xvfb (no window manager)
# with xdotool: the title compared with the driver's shot of the same frame,
# F11 in and out giving the whole picture, F10's whole-number scale in full
# screen, the quit question opened and
# cancelled, stage 1 entered with clicks, one plain click on the Front arrow
# stepping once, a second game on the same saves refused in its own window,
# five W keys to the clear, then SIGTERM, after which the clear is stored.
# Then again with keys alone: the focus frame shown by the first arrow, Enter
# through the title, a new slot, home and the stage list, W to the clear,
# Enter on the result's NEXT into stage 2.
# The window's class must match the desktop entry's StartupWMClass and it
# must carry the game's icon, read with xprop.
#   window_play.sh PETA_RELAY WINDOW_SHOT WORK_DIR DESKTOP_ENTRY
set -u
GAME=$1
SHOT=$2
WORK=$3
DESKTOP_ENTRY=$4
OPTS=(--lang en --seed 1 --date 20261224100000)
NAME=window_play
# shellcheck source=tests/window/xvfb_display.sh
source "$(dirname "$0")/xvfb_display.sh"
command -v xprop > /dev/null || fail "xprop is missing (make deps installs it)"

# The driver's offscreen shots of the frames the window should show.
"$GAME" --script - --data-dir "$WORK/driver-data" "${OPTS[@]}" --log /dev/null <<EOF || fail "driver shots failed"
wait 4
shot $WORK/title-driver.png
tap 320 576
wait 1.5
tap 256 600
wait 2
tap 320 542
wait 2
tap 163 629
wait 2.5
tap 192 160
wait 1.5
shot $WORK/step-driver.png
EOF

# The title with the focus frame on START, as the first arrow shows it.
"$GAME" --script - --data-dir "$WORK/driver-focus-data" "${OPTS[@]}" --log /dev/null <<EOF || fail "driver focus shot failed"
wait 4
press Down
shot $WORK/focus-driver.png
EOF
cmp -s "$WORK/focus-driver.png" "$WORK/title-driver.png" && fail "the driver's title shows no focus frame"

"$GAME" --data-dir "$WORK/data" "${OPTS[@]}" --log "$WORK/game.log" > "$WORK/game.out" 2>&1 &
GAME_PID=$!
WID=$(xdotool search --sync --name "Peta's Relay" | head -n1)
[ -n "$WID" ] || fail "no window"
xdotool windowfocus "$WID"

# Tied to its launcher: the class the desktop entry names, and a 64 px icon.
WM_CLASS_WANTED=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP_ENTRY")
[ -n "$WM_CLASS_WANTED" ] || fail "the desktop entry names no StartupWMClass"
WM_CLASS=$(xprop -id "$WID" WM_CLASS)
[ "$WM_CLASS" = "WM_CLASS(STRING) = \"$WM_CLASS_WANTED\", \"$WM_CLASS_WANTED\"" ] ||
    fail "the window class is not $WM_CLASS_WANTED: $WM_CLASS"
xprop -id "$WID" _NET_WM_ICON | grep -q "Icon (64 x 64)" || fail "the window has no 64 x 64 icon"

# Design point (x, y) of the 640 x 960 area as window coordinates, for the
# window's size now.
click() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    local at
    at=$(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 640; if (h / 960 < s) s = h / 960;
        printf "%d %d", (w - 640 * s) / 2 + x * s, (h - 960 * s) / 2 + (960 - y) * s }')
    # shellcheck disable=SC2086
    xdotool mousemove --window "$WID" $at click 1
}
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    echo "${WIDTH}x${HEIGHT}"
}
# SIGTERM ends the game, which saves the slot; stage 1 is then stored cleared.
end_and_check_clear() {  # data folder, log
    kill -TERM "$GAME_PID"
    wait "$GAME_PID"
    local code=$?
    GAME_PID=""
    [ "$code" = 0 ] || fail "SIGTERM ended the game with $code"
    grep -q "\[QUIT\] saved SAV_000" "$2" || fail "the slot was not saved on SIGTERM"
    local clears
    clears=$("$GAME" --script - --data-dir "$1" "${OPTS[@]}" --log /dev/null <<< "store SAV_000")
    echo "$clears" | grep -q 'stg_f_1:C\\t1\\n' || fail "stage 1 was not cleared: $clears"
}
grab_and_compare() {  # name, driver picture, [--integer]
    "$SHOT" grab "$WID" "$WORK/$1.png" > /dev/null || fail "cannot grab the window for $1"
    "$SHOT" compare "$WORK/$1.png" "$2" ${3:-} || fail "$1 does not show the driver's frame"
}
# The title's labels and buttons (design pixels from the top left) stand
# still while Peta idles beside them: at scale 1 they are the driver's
# pixel for pixel, bar rounding, and a label one row off fails.
exact_title_labels() {  # name
    "$SHOT" compare "$WORK/$1.png" "$WORK/title-driver.png" --exact --region 80 290 520 240 ||
        fail "$1: the title's labels differ from the driver's"
}

sleep 4
grab_and_compare title-window "$WORK/title-driver.png"
exact_title_labels title-window

# F11 in and out, with no window manager: the whole picture both times.
xdotool key F11
sleep 1
[ "$(geometry)" = "1280x1200" ] || fail "F11 left the window at $(geometry)"
grab_and_compare title-fullscreen "$WORK/title-driver.png"
# F10: the largest whole-number scale (1 here), centred, then back.
xdotool key F10
sleep 0.5
grab_and_compare title-integer "$WORK/title-driver.png" --integer
xdotool key F10
sleep 0.5
xdotool key F11
sleep 1
[ "$(geometry)" = "640x960" ] || fail "F11 again left the window at $(geometry)"
grab_and_compare title-back "$WORK/title-driver.png"

# The quit question: Escape asks, Escape cancels.
xdotool key Escape
sleep 0.5
grep -q "\[QUIT\] asking" "$WORK/game.log" || fail "Escape on the title did not ask"
xdotool key Escape
sleep 0.5
grep -q "\[QUIT\] cancelled" "$WORK/game.log" || fail "Escape did not cancel the question"

# Into stage 1 with clicks, as the driver's run went.
click 320 576; sleep 1.5
click 256 600; sleep 2
click 320 542; sleep 2
click 163 629; sleep 2.5
# One plain click on Front (press and release as fast as xdotool goes): one step.
click 192 160; sleep 1.5
grab_and_compare step-window "$WORK/step-driver.png"

# A second game on the same saves is refused in its own window: the
# dialog's one button closes it with exit 1, and the first plays on.
"$GAME" --data-dir "$WORK/data" "${OPTS[@]}" --log /dev/null > "$WORK/second.out" 2>&1 &
SECOND_PID=$!
SECOND=""
for _ in $(seq 50); do
    SECOND=$(xdotool search --name "Peta's Relay" | grep -vx "$WID" | head -n1)
    [ -n "$SECOND" ] && break
    sleep 0.1
done
[ -n "$SECOND" ] || fail "the second game opened no window"
sleep 1.5
"$SHOT" grab "$SECOND" "$WORK/second-window.png" > /dev/null || fail "cannot grab the second game's window"
xdotool mousemove --window "$SECOND" 320 530 click 1  # CLOSE, at design (320, 430)
wait "$SECOND_PID"
CODE=$?
[ "$CODE" = 1 ] || fail "the second game ended with $CODE, not 1"
grep -q "Peta's Relay is already running with these saves" "$WORK/second.out" || fail "the second game did not say why"
xdotool windowfocus "$WID"  # no window manager hands the keyboard back
sleep 0.5

# Five more steps by keyboard reach the goal.
for _ in 1 2 3 4 5; do
    xdotool key w
    sleep 0.6
done
sleep 2
end_and_check_clear "$WORK/data" "$WORK/game.log"
echo "window_play: stage 1 cleared in the real window"

# Keys alone, in a fresh data folder.
"$GAME" --data-dir "$WORK/keys-data" "${OPTS[@]}" --log "$WORK/keys.log" > "$WORK/keys.out" 2>&1 &
GAME_PID=$!
WID=""
for _ in $(seq 50); do
    WID=$(xdotool search --name "Peta's Relay" 2>/dev/null | head -n1)
    [ -n "$WID" ] && break
    sleep 0.1
done
[ -n "$WID" ] || fail "no window for the keys-only run"
xdotool windowfocus "$WID"
sleep 4
grab_and_compare keys-title "$WORK/title-driver.png"
exact_title_labels keys-title
# The first arrow only shows the frame, on START.
xdotool key Down
sleep 0.5
grab_and_compare keys-focus "$WORK/focus-driver.png"
xdotool key Return; sleep 1.5
xdotool key Return; sleep 2
xdotool key Return; sleep 2
xdotool key Return; sleep 2.5
for _ in 1 2 3 4 5 6; do
    xdotool key w
    sleep 0.6
done
# The result's buttons come in; the focus ends on NEXT, and Enter plays on.
sleep 4
"$SHOT" grab "$WID" "$WORK/keys-result.png" > /dev/null || fail "cannot grab the result"
xdotool key Return
sleep 2.5
end_and_check_clear "$WORK/keys-data" "$WORK/keys.log"
# Every stage start reads its map twice, cell by cell: stage 2 came after 1.
[ "$(grep -c "MAP( 1, 1)" "$WORK/keys.log")" -ge 4 ] || fail "Enter on NEXT did not start stage 2"
echo "window_play: stage 1 cleared by keys alone in the real window"
