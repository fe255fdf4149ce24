# Sourced by the picture scripts after they set relay, out and SHOTS_NAME:
# a scratch folder removed at exit, fail (prefixed with SHOTS_NAME), and
# shoot, which plays a driver script seeded and dated the same every run.
mkdir -p "$out" || exit 1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

fail() { echo "$SHOTS_NAME: $*" >&2; exit 1; }

# shoot NAME [LANG]: runs the script on standard input in a fresh data folder.
shoot() {
    cat >"$work/$1.txt"
    "$relay" --script "$work/$1.txt" --data-dir "$work/data-$1" --seed 3 --date 20261224120000 --lang "${2:-en}" \
        --log "$work/$1.log" >/dev/null || fail "$1: the script failed: $(tail -n 3 "$work/$1.log")"
}
