#!/bin/bash
# Two soaks at once on one output folder, as two `make soak` runs make them:
# each seed plays on a folder of its own and both hold every rule; a third
# soak with a seed that is already running is refused instead of sharing
# that seed's game data.
# Usage: soak_side_by_side.sh SOAK GAME OUT
set -u
soak=$1
game=$2
out=$3
rm -rf "$out"
mkdir -p "$out"

"$soak" --game "$game" --seconds 4 --seed 21 --out "$out" > "$out/seed21.txt" 2>&1 &
first=$!
"$soak" --game "$game" --seconds 4 --seed 22 --out "$out" > "$out/seed22.txt" 2>&1 &
second=$!
sleep 1
"$soak" --game "$game" --seconds 1 --seed 21 --out "$out" > "$out/again21.txt" 2>&1
again=$?
wait $first
first_code=$?
wait $second
second_code=$?

failed=0
for run in "21 $first_code" "22 $second_code"; do
  set -- $run
  if [ "$2" != 0 ]; then
    echo "FAIL: the soak with seed $1 exited with $2 beside the other:"
    cat "$out/seed$1.txt"
    failed=1
  fi
  if [ ! -d "$out/seed-$1/data" ]; then
    echo "FAIL: seed $1 has no data folder of its own ($out/seed-$1/data)"
    failed=1
  fi
done
if [ "$again" != 2 ] || ! grep -q "another soak with seed 21 is using" "$out/again21.txt"; then
  echo "FAIL: a second soak with seed 21 was not refused (exit $again):"
  cat "$out/again21.txt"
  failed=1
fi
[ $failed = 0 ] && echo "two soaks side by side: each seed on its own folder, a second seed 21 refused"
exit $failed
