#!/bin/bash
# The real window shows the driver's frames exactly, whichever way it keeps
# its picture between frames: in the back buffer, in a texture, or not at
# all (every frame drawn whole, PETA_WINDOW_PRESENT=whole). A script in the
# window under Xvfb is held at a few points (the title at rest, a fade, the
# stage coming in, Peta halfway through a turn, the stage at rest, a few
# moves, the pause screen) while the
# test grabs what the window shows and compares it with the driver's
# offscreen shot of the same frame, allowing for rounding alone: a label one
# pixel row off fails, as the test also shows on a shifted shot. Drawing
# only what changed draws what drawing everything draws: the window's own
# shots every few frames of the run are the same, pixel for pixel, in every
# way of keeping the picture.
#   window_frames.sh PETA_RELAY WINDOW_SHOT WORK_DIR
set -u
GAME=$1
SHOT=$2
WORK=$3
OPTS=(--lang en --seed 1 --date 20261224100000)
NAME=window_frames
# shellcheck source=tests/window/xvfb_display.sh
source "$(dirname "$0")/xvfb_display.sh"

# The held points, one a line: what leads to each, in frames.
HOLDS=("frames 240"
    "tap 320 576;frames 18"
    "slot 0;stage 1;frames 24"
    "frames 120;press E;frames 9"
    "frames 90"
    "press W;frames 40;press D;frames 40;press Space;frames 40"
    "press Escape;frames 30")

# A hold's commands for the window: every `frames N` is cut into steps of
# five frames, each followed by a shot into folder $1.
window_steps() {  # folder, hold
    local command n i
    IFS=';' read -ra commands <<< "$2"
    for command in "${commands[@]}"; do
        if [[ $command == frames\ * ]]; then
            n=${command#frames }
            for ((i = 0; i < n; i += 5)); do
                echo "frames $((n - i < 5 ? n - i : 5))"
                SHOTS=$((SHOTS + 1))
                echo "shot $1/$(printf '%03d' "$SHOTS").png"
            done
        else
            echo "$command"
        fi
    done
}

# The driver's shots of the held frames.
{
    for k in "${!HOLDS[@]}"; do
        tr ';' '\n' <<< "${HOLDS[$k]}"
        echo "shot $WORK/hold$k-driver.png"
    done
} > "$WORK/driver.txt"
"$GAME" --script "$WORK/driver.txt" --data-dir "$WORK/driver-data" "${OPTS[@]}" --log /dev/null > /dev/null ||
    fail "the driver's shots failed"

# The same script in the window, fed a hold at a time; after each the window
# waits for the next line while the test grabs it.
run_window() {  # way of keeping the picture, the word its log gives for it
    local way=$1 dir=$WORK/$1
    mkdir -p "$dir"
    mkfifo "$dir/script"
    PETA_WINDOW_PRESENT=$way "$GAME" --window --script - --data-dir "$dir/data" "${OPTS[@]}" --verbose \
        --log "$dir/game.log" < "$dir/script" > "$dir/out" 2> "$dir/err" &
    GAME_PID=$!
    exec 6> "$dir/script"
    SHOTS=0
    local k wid=""
    for k in "${!HOLDS[@]}"; do
        { window_steps "$dir" "${HOLDS[$k]}"; echo dump; } >&6
        for _ in $(seq 300); do
            [ "$(grep -c '"scene"' "$dir/out")" -gt "$k" ] && break
            kill -0 "$GAME_PID" 2>/dev/null || fail "$way: the game ended: $(cat "$dir/err")"
            sleep 0.1
        done
        [ "$(grep -c '"scene"' "$dir/out")" -gt "$k" ] || fail "$way: hold $k never came"
        [ -n "$wid" ] || wid=$(xdotool search --name "Peta's Relay" | head -n1)
        [ -n "$wid" ] || fail "$way: no window"
        "$SHOT" grab "$wid" "$dir/hold$k-window.png" > /dev/null || fail "$way: cannot grab hold $k"
        "$SHOT" compare "$dir/hold$k-window.png" "$WORK/hold$k-driver.png" --exact ||
            fail "$way: the window does not show the driver's frame at hold $k"
    done
    echo quit >&6
    exec 6>&-
    wait "$GAME_PID" || fail "$way: the window's run failed: $(cat "$dir/err")"
    GAME_PID=""
    grep -q "keeps its picture in $2" "$dir/game.log" || fail "$way: the window did not keep its picture in $2"
}

run_window whole "nothing"
run_window texture "a texture"
# Xvfb's OpenGL is Mesa's software one, which can show part of the buffer.
run_window backbuffer "the back buffer"
echo "window_frames: $SHOTS frames of each way shown, ${#HOLDS[@]} held frames matched"

for way in texture backbuffer; do
    for shot in "$WORK/whole/"[0-9]*.png; do
        cmp -s "$shot" "$WORK/$way/${shot##*/}" || {
            "$SHOT" compare "$WORK/$way/${shot##*/}" "$shot" --exact
            fail "$way: frame ${shot##*/} differs from the one drawn whole"
        }
    done
done

# The allowance is tight enough for text one row off: the title's labels
# shifted by a pixel row no longer pass for the window's title.
"$SHOT" shift "$WORK/hold0-driver.png" "$WORK/title-shifted.png" 80 290 520 240 || fail "cannot shift the title"
if "$SHOT" compare "$WORK/backbuffer/hold0-window.png" "$WORK/title-shifted.png" --exact; then
    fail "labels one row off pass for the window's title"
fi
echo "window_frames: every frame kept is the frame drawn whole, and a label one row off is caught"
