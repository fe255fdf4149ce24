# Sourced by the driver tests: start_of_dump DUMP prints a gameplay `dump`
# line's start as the solver's --start reads it,
# "hero=X,Y dir=D rocks=X,Y;..." with the rocks sorted.
start_of_dump() {
    local dump=$1 hero dir rocks
    hero=$(sed -n 's/.*"hero":\[\([0-9]*\),\([0-9]*\)\].*/\1,\2/p' <<<"$dump")
    dir=$(sed -n 's/.*"dir":\([0-9]*\).*/\1/p' <<<"$dump")
    rocks=$(sed -n 's/.*"objects":\[\(.*\)\],"coins".*/\1/p' <<<"$dump" |
        grep -o '\[[0-9]*,[0-9]*,1,[0-9]*,[0-9]*\]' | sed 's/\[\([0-9]*\),\([0-9]*\),.*/\1,\2/' | sort | paste -sd';' -)
    echo "hero=$hero dir=$dir rocks=$rocks"
}
