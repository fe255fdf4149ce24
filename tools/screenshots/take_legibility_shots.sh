#!/usr/bin/env bash
# Takes the pictures of docs/legibility with the game's own driver: what the
# board shows under the counters, a preview ending on a pedestal, a held
# rock, stage 14's rubble on walls and on floor, a coin on a pedestal, and
# the goal line of a stage's first seconds and of the pause screen. Seeded
# and dated like the README's pictures, so a run gives the same pictures.
#
#   take_legibility_shots.sh PETA_RELAY SOLVER OUT_DIR
set -u
relay=$1 solver=$2 out=$3
SHOTS_NAME="legibility shots"
# shellcheck source=tools/screenshots/shot_kit.sh
source "$(dirname "$0")/shot_kit.sh"

# The solution of stage N without its last `keep` moves (each move is a
# comment, a tap and a wait), for a script to go on from there.
solution_but_last() {
    "$solver" --script "$1" >"$work/solution$1.txt" || fail "the solver found no solution of stage $1"
    awk -v drop="$2" '/^# / { moves[++n] = NR } { line[NR] = $0 }
        END { last = (drop > 0) ? moves[n - drop + 1] - 1 : NR
              for (i = 1; i <= last; ++i) if (line[i] !~ /^# stage/) print line[i] }' "$work/solution$1.txt"
}

# Under the counters: Peta and the pedestal of stage 3, the pedestal of
# stage 8, the rocks of stages 9 and 13.
for n in 3 8 9 13; do
    shoot "counters_stage$n" <<SCRIPT
slot 0
stage $n
wait 4
shot $out/counters_stage$n.png
SCRIPT
done

# Stage 3 one move before its clear, the last move (Back onto the pedestal)
# previewed with Tab held.
shoot preview_onto_pedestal <<SCRIPT
slot 0
$(solution_but_last 3 1)
wait 3
keydown Tab
keydown S
frames 2
shot $out/preview_onto_pedestal.png
SCRIPT

# Stage 4: the rock caught, one step carried, the balloon gone.
caught=$(solution_but_last 4 0 | awk '/^# Catch/ { c = 1 } { print } c && /^wait/ { w++ } w == 2 { exit }')
shoot held_rock <<SCRIPT
slot 0
$caught
wait 3
shot $out/held_rock.png
SCRIPT

# A card stage: the piece at (9, 5) caught from (8, 5) and carried a step.
shoot held_card_piece <<SCRIPT
slot 0
jsstage 0
wait 4
press S
wait 0.7
press Q
wait 0.7
press Space
wait 0.3
press S
wait 1
shot $out/held_card_piece.png
SCRIPT

# Stage 14 as it starts (rubble on wall and floor cells, a coin on a
# pedestal), and once a heap has been pulled off a wall cell: the
# solution's first heap carried off the floor, then the floor heap at
# (4, 4) carried aside, and from (4, 4) the heap of the wall cell (3, 4)
# pulled out by one step back.
shoot rubble_stage14 <<SCRIPT
slot 0
stage 14
wait 4
shot $out/rubble_stage14.png
SCRIPT
"$solver" --script 14 >"$work/solution14.txt" || fail "the solver found no solution of stage 14"
first=$(awk '/^# Release/ { r++ } { print } r == 1 && /^wait/ { exit }' "$work/solution14.txt")
keys=$(for k in S Q S Q Space A Space S Q E Space S; do printf 'press %s\nwait 0.7\n' "$k"; done)
shoot rubble_moved_stage14 <<SCRIPT
slot 0
$first
$(printf "$keys")
wait 1
shot $out/rubble_moved_stage14.png
dump
SCRIPT

# The goal line of a stage's first seconds, in English and Japanese, of a
# card stage, and on the pause screen.
shoot goal_stage1 <<SCRIPT
slot 0
stage 1
wait 1
shot $out/goal_stage1.png
SCRIPT
shoot goal_stage5_ja ja <<SCRIPT
slot 0
stage 5
wait 1
shot $out/goal_stage5_ja.png
SCRIPT
shoot goal_card <<SCRIPT
slot 0
jsstage 0
wait 1
shot $out/goal_card.png
SCRIPT
shoot goal_pause <<SCRIPT
slot 0
stage 9
wait 4
press Escape
wait 0.5
shot $out/goal_pause.png
SCRIPT
