#!/usr/bin/env bash
# The solver solving from where a player stands: plays the first moves of a
# stage through the real headless game, hands the game's `dump` line to
# `solver --from-dump`, plays the script it prints and checks the stage is
# cleared with all five lives. Then the bad inputs: a line that is no
# gameplay dump exits 2, a lost game exits 1, and neither prints a script.
#
#   from_dump.sh PETA_RELAY SOLVER STAGE WORK_DIR
set -u
relay=$1 solver=$2 stage=$3 work=$4

rm -rf "$work" && mkdir -p "$work" || exit 1
fail() { echo "from-dump stage $stage: $*" >&2; exit 1; }

# The board at the start (the game's own draw where the stage draws one),
# solved from its dump; then the first four moves of that solution, and
# the board they leave.
printf '%s\n' "slot 0" "stage $stage" "wait 1" >"$work/part.txt"
{ cat "$work/part.txt"; echo dump; } >"$work/start.txt"
"$relay" --script "$work/start.txt" --data-dir "$work/data0" --seed 7 --log "$work/game0.log" >"$work/dump0.txt" ||
    fail "the stage did not start (see $work/game0.log)"
"$solver" --from-dump <"$work/dump0.txt" >"$work/full.txt" || fail "no solution from the start: $(tail -n 1 "$work/dump0.txt")"
sed '1,/^stage /d' "$work/full.txt" | sed -n '2,13p' >>"$work/part.txt"  # four presses after the stage's wait
echo dump >>"$work/part.txt"
"$relay" --script "$work/part.txt" --data-dir "$work/data" --seed 7 --log "$work/game.log" >"$work/dump.txt" ||
    fail "the first moves failed (see $work/game.log)"
dump=$(tail -n 1 "$work/dump.txt")
case $dump in *'"status":1'*) ;; *) fail "not playing after four moves: $dump" ;; esac

"$solver" --from-dump <<<"$dump" >"$work/rest.txt" || fail "no solution from the dump: $dump"
grep -q '^# stage '"$stage"' from .*: [0-9]* moves$' "$work/rest.txt" || fail "not a script: $(head -n 1 "$work/rest.txt")"
{
    cat "$work/part.txt" | sed '$d'           # the same start and first moves ...
    sed '1,/^stage /d' "$work/rest.txt"       # ... then the rest from the dump
    echo dump
} >"$work/play.txt"
"$relay" --script "$work/play.txt" --data-dir "$work/data2" --seed 7 --log "$work/game2.log" >"$work/end.txt" ||
    fail "the full play failed (see $work/game2.log)"
last=$(tail -n 1 "$work/end.txt")
case $last in *'"status":2'*) ;; *) fail "not cleared after the solver's rest: $last" ;; esac
case $last in *'"lives":5'*) ;; *) fail "lives were lost on the way: $last" ;; esac

# Bad input: exit 2 for what is no gameplay dump, 1 for a board that cannot be won.
expect_exit() {
    local want=$1 line=$2 got
    "$solver" --from-dump <<<"$line" >"$work/out.txt" 2>"$work/err.txt"
    got=$?
    [ "$got" = "$want" ] || fail "exit $got, want $want, for: $line"
    [ -s "$work/err.txt" ] || fail "no message on standard error for: $line"
    [ ! -s "$work/out.txt" ] || fail "a script was printed for: $line"
}
expect_exit 2 'not json at all'
expect_exit 2 '{"scene":"SceneTitle","fading":false,"stgNo":1,"stgType":1,"savIdx":0,"lang":"en"}'
expect_exit 2 "${dump/\"held\":null/\"held\":[0,0]}"
expect_exit 1 "${dump/\"status\":1/\"status\":3}"
echo "stage $stage solved from the dump after four moves, and bad lines refused"
