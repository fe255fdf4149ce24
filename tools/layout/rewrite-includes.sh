#!/bin/sh
# Rewrites #include lines that still name a file's old folder to its new one,
# using the table in include-moves.txt. Run from anywhere inside the tree, with
# no arguments for every C++ file under Classes, engine, host, desktop, android, tests, tools, bench
# and fuzz, or with the files to fix. Prints each file it changed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
table="$here/include-moves.txt"

script=$(grep -v '^#' "$table" | awk 'NF == 2 {
    gsub(/\./, "\\.", $1)
    printf "s|#include \"%s\"|#include \"%s\"|;", $1, $2
}')

if [ $# -eq 0 ]; then
    set -- $(cd "$root" && find Classes engine host desktop android tests tools bench fuzz \
        \( -name '*.h' -o -name '*.cpp' \) -print | sed "s|^|$root/|")
fi
for f in "$@"; do
    before=$(cksum < "$f")
    sed -i "$script" "$f"
    [ "$before" = "$(cksum < "$f")" ] || echo "$f"
done
