#!/usr/bin/env bash
# Takes the README's screenshots with the game's own driver: the title, a
# stage in mid-arc with Peta carrying a rock, a clear, and a card stage.
# Every run is seeded and dated, so the pictures come out the same each time
# and a test can check that the committed ones are not stale.
#
#   take_screenshots.sh PETA_RELAY SOLVER OUT_DIR
set -u
relay=$1 solver=$2 out=$3
SHOTS_NAME="screenshots"
# shellcheck source=tools/screenshots/shot_kit.sh
source "$(dirname "$0")/shot_kit.sh"

shoot title <<SCRIPT
wait 4
shot $out/title.png
SCRIPT

# Stage 5 played from the solver's solution up to the first turn along an
# arc after the rock is caught, and caught half-way round that arc.
"$solver" --script 5 >"$work/stage5.txt" || fail "the solver found no solution of stage 5"
carry=$(awk '/^# Catch/ { caught = 1 }
             caught && /^# (LFront|RFront|LBack|RBack)$/ { arc = 1 }
             { print }
             arc && /^tap / { exit }' "$work/stage5.txt")
grep -q '^# Catch' <<<"$carry" || fail "stage 5's solution catches no rock"
shoot carry <<SCRIPT
slot 0
$carry
wait 0.25
shot $out/carrying.png
SCRIPT

"$solver" --script 1 >"$work/stage1.txt" || fail "the solver found no solution of stage 1"
shoot clear <<SCRIPT
slot 0
$(cat "$work/stage1.txt")
wait 3
shot $out/clear.png
SCRIPT

shoot card <<SCRIPT
slot 0
jsstage 0
wait 1
shot $out/card_stage.png
SCRIPT
