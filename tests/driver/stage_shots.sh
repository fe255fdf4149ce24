#!/usr/bin/env bash
# Takes a picture of the first play of every normal stage through the real
# headless game and checks each is a 640 x 960 PNG and that no two stages
# look the same (a board that failed to draw would repeat the same frame).
#
#   stage_shots.sh PETA_RELAY STAGE_COUNT OUT_DIR
set -u
relay=$1 count=$2 out=$3
rm -rf "$out" && mkdir -p "$out" || exit 1

{
    echo "slot 0"
    for n in $(seq 1 "$count"); do
        echo "stage $n"
        echo "wait 1"
        echo "shot $out/stage_$n.png"
    done
} >"$out/script.txt"
"$relay" --script "$out/script.txt" --data-dir "$out/data" --seed 3 --log "$out/game.log" || {
    echo "the script failed (see $out/game.log)" >&2
    exit 1
}

status=0
for n in $(seq 1 "$count"); do
    f=$out/stage_$n.png
    [ -s "$f" ] || { echo "stage $n: no picture" >&2; status=1; continue; }
    # PNG signature, then the IHDR width and height as big-endian words.
    header=$(od -An -tx1 -N24 "$f" | tr -d ' \n')
    [ "${header:0:16}" = 89504e470d0a1a0a ] || { echo "stage $n: not a PNG" >&2; status=1; continue; }
    [ "${header:32:16}" = 00000280000003c0 ] || { echo "stage $n: not 640 x 960" >&2; status=1; }
done
[ "$status" = 0 ] || exit 1
dupes=$(cd "$out" && md5sum stage_*.png | sort | uniq -w32 -D)
[ -z "$dupes" ] || { echo "stages drawn alike:" >&2; echo "$dupes" >&2; exit 1; }
echo "$count stage pictures in $out"
