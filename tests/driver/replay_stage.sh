#!/usr/bin/env bash
# Replays the solver's solution of one stage's first play through the real
# headless game and checks that the stage is cleared with all five lives.
#
#   replay_stage.sh PETA_RELAY SOLVER STAGE WORK_DIR
#
# The game runs as a co-process reading its script from standard input, so
# the start it actually made is read back (`dump`) before the solution is
# chosen. Stages whose first play is fixed must start exactly where the
# solver's first play starts; the two stages that draw their first play
# (12 and 14) are solved from the start the game drew.
set -u
relay=$1 solver=$2 stage=$3 work=$4

rm -rf "$work" && mkdir -p "$work" || exit 1

fail() { echo "stage $stage: $*" >&2; exit 1; }

# shellcheck source=tests/driver/start_of_dump.sh
source "$(dirname "$0")/start_of_dump.sh"

# The same form from the solver's comment line "# stage N from START: K moves".
start_of_script() {
    local start
    start=$(sed -n '1s/^# stage [0-9]* from \(.*\): [0-9]* moves$/\1/p' "$1")
    local head=${start% rocks=*} rocks=${start##* rocks=}
    echo "$head rocks=$(tr ';' '\n' <<<"$rocks" | sort | paste -sd';' -)"
}

coproc GAME { "$relay" --script - --data-dir "$work/data" --seed 7 --log "$work/game.log"; }
# Kept now: bash unsets GAME_PID once the co-process has exited, which it may
# do as soon as it reads `quit`.
game_pid=$GAME_PID
send() { printf '%s\n' "$@" >&"${GAME[1]}"; }
receive() { read -r -t 180 "$1" <&"${GAME[0]}" || fail "the game gave no answer (see $work/game.log)"; }

send "slot 0" "stage $stage" "wait 1" "dump"
receive first
case $first in *'"status":1'*) ;; *) fail "not playing after the start: $first" ;; esac
played=$(start_of_dump "$first")

"$solver" --script "$stage" >"$work/solution.txt" || fail "the solver found no solution of the first play"
if [ "$stage" != 12 ] && [ "$stage" != 14 ]; then
    expected=$(start_of_script "$work/solution.txt")
    [ "$played" = "$expected" ] || fail "the game started at \"$played\", the first play is \"$expected\""
else
    "$solver" --script "$stage" --start "$played" >"$work/solution.txt" ||
        fail "the solver found no solution from \"$played\""
fi

# The stage is running already: play everything after the script's `stage` line.
sed '1,/^stage /d' "$work/solution.txt" >"$work/moves.txt"
while IFS= read -r line; do send "$line"; done <"$work/moves.txt"
send "dump"
receive last
send "quit"
wait "$game_pid" 2>/dev/null
status=$?
[ "$status" = 0 ] || fail "the game exited with $status (see $work/game.log)"

case $last in *'"status":2'*) ;; *) fail "not cleared after the solution: $last" ;; esac
case $last in *'"lives":5'*) ;; *) fail "lives were lost on the way: $last" ;; esac
echo "stage $stage cleared from $played with five lives"
