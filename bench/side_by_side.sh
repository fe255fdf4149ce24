#!/usr/bin/env bash
# One table of the game's figures beside their anchors, measured in one run:
# the CPU the game uses at rest in a window (on the title, on the title in
# full screen on a 1920x1080 screen, in a stage, and on the ending's rising
# credits) against a raw SDL loop redrawing one full-screen texture at
# 60 Hz; the time from process start to the first frame against a bare SDL
# program, and the first picture as the X server sees it; the launch
# sequence; the offscreen busy frame against raw SDL calls; and the peak
# memory in a window, also as the part above the anchor (a raw SDL window
# with one full-screen texture, the platform's floor), which is the game's
# own. bench/memory_breakdown.sh shows where that memory goes. Beside them
# stands a peer a player might pick instead, a puzzle of Debian's
# sgt-puzzles, measured the same way.
#
#   bench/side_by_side.sh [BUILD_DIR]
#
# The window figures run under their own Xvfb servers when Xvfb is
# installed (OpenGL through Mesa's software rasteriser, as on a machine
# without a GPU); without it they run on $DISPLAY if there is one, and are
# left out otherwise. Each window figure pairs the game with its anchor run
# after run and reports medians; CPU is user + system time of the process,
# measured from /proc, so other load on the machine moves it less than wall
# time. BENCH_RUNS (3) sets the pairs, BENCH_REST_SECONDS (5) the rest
# measured, BENCH_PEER the peer's program.
set -u
build=${1:-build}
game=$build/peta-relay
anchors=$build/bench/anchors
runs=${BENCH_RUNS:-3}
rest_seconds=${BENCH_REST_SECONDS:-5}
work_prefix=peta-bench
. "$(dirname "$0")/bench_display.sh"

rows=()
row() { rows+=("$(printf '%-44s %12s %12s %8s  %s' "$@")"); }

median() { sort -g | awk '{v[NR]=$1} END {if (NR==0) print "-"; else if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b+0 == 0) print "-"; else printf "%.2f", a/b}'; }
difference() { awk -v a="$1" -v b="$2" 'BEGIN {if (a == "" || b == "") print "-"; else printf "%.1f", a - b}'; }
ticks_per_second=$(getconf CLK_TCK)

# CPU seconds (user + system) of a running process so far.
cpu_of() { awk -v hz="$ticks_per_second" '{printf "%.3f", ($14 + $15) / hz}' "/proc/$1/stat" 2>/dev/null; }
# Peak resident memory of a running process, in MB.
peak_of() { awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status" 2>/dev/null; }

# Starts a command in the background with its output in $work/out.N, waits
# until the line READY_PATTERN appears in it (or READY_SECONDS pass), then
# measures CPU over rest_seconds and the peak memory, and stops it. Prints
# "CPU PEAK".
rest_figures() {
    local ready_pattern=$1 ready_seconds=$2
    shift 2
    local out=$work/out.$RANDOM
    "$@" >"$out" 2>/dev/null &
    local pid=$!
    local waited=0
    while [ "$waited" -lt $((ready_seconds * 10)) ]; do
        [ -n "$ready_pattern" ] && grep -q "$ready_pattern" "$out" 2>/dev/null && break
        sleep 0.1
        waited=$((waited + 1))
    done
    local before after peak
    before=$(cpu_of "$pid")
    sleep "$rest_seconds"
    after=$(cpu_of "$pid")
    peak=$(peak_of "$pid")
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    awk -v a="$after" -v b="$before" -v p="$peak" 'BEGIN {printf "%.3f %s\n", a - b, p}'
}

# Wall seconds from starting a command until its first line of output, which
# both programs write once their first frame is presented.
first_frame_of() {
    local start
    start=$(date +%s%N)
    "$@" 2>/dev/null | {
        read -r _
        local now
        now=$(date +%s%N)
        cat >/dev/null
        awk -v s="$start" -v e="$now" 'BEGIN {printf "%.4f", (e - s) / 1e9}'
    }
}

# Wall seconds of one whole run of a command.
wall_of() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    awk -v s="$start" -v e="$end" 'BEGIN {printf "%.4f", (e - s) / 1e9}'
}

# The peer a player might pick instead: a puzzle of Debian's sgt-puzzles
# (bench/packages.txt), drawn with GTK and cairo, without OpenGL. Inertia
# is the one nearest ours: a ball rolled about a grid to collect gems.
peer=${BENCH_PEER:-/usr/games/sgt-inertia}

med() { printf '%s\n' "$@" | median; }

# A script that clears stage 14 from the driver, with --seed 7 and a fresh
# save: the solver's moves from the stage's first dump, then OK on the
# result, which shows the ending. Prints nothing when the solver is missing.
ending_script() {
    local solver=$build/tools/solver/solver data=$work/ending-probe
    [ -x "$solver" ] || return 0
    printf 'slot 0\nstage 14\nwait 1\ndump\n' |
        "$game" --script - --seed 7 --data-dir "$data" --log /dev/null 2>/dev/null | tail -n1 >"$work/stage14.dump"
    "$solver" --from-dump <"$work/stage14.dump" >"$work/stage14.moves" 2>/dev/null || return 0
    { echo "slot 0"; cat "$work/stage14.moves"; printf 'wait 8\npress Return\nwait 2\ndump\nlive %s\n' $((rest_seconds + 30)); } \
        >"$work/ending.txt"
    echo "$work/ending.txt"
}

window_figures() {
    local data=$work/data title_cpu=() anchor_cpu=() stage_cpu=() pairs_title=() pairs_stage=()
    local full_cpu=() pairs_full=() ending_cpu=() pairs_ending=() peer_cpu=() peer_peak=()
    local title_peak=() stage14_peak=() anchor_peak=() title_above=() stage14_above=()
    mkdir -p "$data"
    printf 'slot 0\nstage 1\nwait 2\ndump\nlive %s\n' $((rest_seconds + 30)) >"$work/stage1.txt"
    printf 'slot 0\nstage 14\nwait 2\ndump\nlive %s\n' $((rest_seconds + 30)) >"$work/stage14.txt"
    printf 'frames 1\ndump\n' >"$work/first.txt"
    # A first launch makes the save file, so every measured one finds it.
    "$game" --window --script "$work/first.txt" --data-dir "$data" >/dev/null 2>&1
    local ending full_display=
    ending=$(ending_script)
    # Full screen on a 1920 x 1080 screen of its own (only under Xvfb).
    if [ -n "${xvfb_display:-}" ] && start_xvfb 1920x1080x24; then full_display=$xvfb_display; fi
    local have_peer=
    [ -x "$peer" ] && have_peer=yes

    local i a t s f e p
    for i in $(seq "$runs"); do
        read -r a ap < <(rest_figures "" 3 "$anchors/anchor_texture_loop" 60)
        read -r t tp < <(rest_figures "" 4 "$game" --data-dir "$data" --log /dev/null)
        read -r s sp < <(rest_figures '"scene"' 30 "$game" --window --script "$work/stage1.txt" --data-dir "$data" --log /dev/null)
        read -r _ p14 < <(rest_figures '"scene"' 30 "$game" --window --script "$work/stage14.txt" --data-dir "$data" --log /dev/null)
        anchor_cpu+=("$a") title_cpu+=("$t") stage_cpu+=("$s")
        pairs_title+=("$(ratio "$t" "$a")") pairs_stage+=("$(ratio "$s" "$a")")
        anchor_peak+=("$ap") title_peak+=("$tp") stage14_peak+=("$p14")
        title_above+=("$(difference "$tp" "$ap")") stage14_above+=("$(difference "$p14" "$ap")")
        if [ -n "$full_display" ]; then
            read -r f _ < <(DISPLAY=$full_display rest_figures "" 4 "$game" --fullscreen --data-dir "$data" --log /dev/null)
            full_cpu+=("$f") pairs_full+=("$(ratio "$f" "$a")")
        fi
        if [ -n "$ending" ]; then
            # The ending shows once per clear: a fresh save each time.
            rm -rf "$work/ending-data"
            read -r e _ < <(rest_figures '"scene":"SceneEnding"' 60 "$game" --window --script "$ending" --seed 7 \
                --data-dir "$work/ending-data" --log /dev/null)
            ending_cpu+=("$e") pairs_ending+=("$(ratio "$e" "$a")")
        fi
        if [ -n "$have_peer" ]; then
            read -r p pp < <(rest_figures "" 3 "$peer")
            peer_cpu+=("$p") peer_peak+=("$pp")
        fi
    done
    local am
    am=$(med "${anchor_cpu[@]}")
    row "CPU s over ${rest_seconds} s at rest: title" "$(med "${title_cpu[@]}")" "$am" "$(med "${pairs_title[@]}")" \
        "goal <= 0.1 (anchor: full-screen texture at 60 Hz)"
    if [ -n "$full_display" ]; then
        row "  title, fullscreen 1920x1080" "$(med "${full_cpu[@]}")" "$am" "$(med "${pairs_full[@]}")" \
            "goal <= 0.1 (the same windowed anchor)"
    fi
    row "CPU s over ${rest_seconds} s at rest: stage 1" "$(med "${stage_cpu[@]}")" "$am" "$(med "${pairs_stage[@]}")" "goal <= 0.2"
    if [ -n "$ending" ]; then
        row "CPU s over ${rest_seconds} s at rest: the ending" "$(med "${ending_cpu[@]}")" "$am" \
            "$(med "${pairs_ending[@]}")" "goal <= 0.5 (its credits rising, in a window)"
    fi
    if [ -n "$have_peer" ]; then
        row "  the peer ($(basename "$peer")), at rest" "$(med "${peer_cpu[@]}")" "$am" \
            "$(ratio "$(med "${peer_cpu[@]}")" "$am")" "(GTK and cairo, no idle animation)"
    fi

    local apm
    apm=$(med "${anchor_peak[@]}")
    # The anchor is the platform's floor: a window, a renderer and one
    # full-screen texture. When it alone is above the goal, the goal cannot
    # be met on this machine, and the rows above the anchor are the figures
    # that are the game's own.
    local goal="goal <= 100 MB (anchor: raw SDL window, one full-screen texture)"
    if awk -v a="$apm" 'BEGIN {exit !(a + 0 > 100)}'; then
        goal="goal <= 100 MB: out of reach here, the anchor alone is $apm MB"
    fi
    local tpm s14m
    tpm=$(med "${title_peak[@]}")
    s14m=$(med "${stage14_peak[@]}")
    row "peak memory MB in a window: title" "$tpm" "$apm" "$(ratio "$tpm" "$apm")" "$goal"
    row "peak memory MB in a window: stage 14" "$s14m" "$apm" "$(ratio "$s14m" "$apm")" "$goal"
    row "  the same above the anchor: title" "$(med "${title_above[@]}")" "-" "-" \
        "the game's own: its libraries, pictures, kept frame, sounds"
    row "  the same above the anchor: stage 14" "$(med "${stage14_above[@]}")" "-" "-" \
        "(median of the run-by-run differences)"
    if [ -n "$have_peer" ]; then
        row "  the peer, at rest" "$(med "${peer_peak[@]}")" "$apm" "$(ratio "$(med "${peer_peak[@]}")" "$apm")" \
            "(no OpenGL driver resident)"
    fi

    # Start-up, interleaved: one of ours, one of the anchor's, and again. The
    # game's script draws one frame and then prints a dump; the anchor prints
    # a line once it has presented.
    local ours=() bare=() pairs=() whole=() bareWhole=() wholePairs=() o b
    local seenOurs=() seenBare=() seenPeer=() seenPairs=()
    wall_of "$anchors/anchor_first_frame" >/dev/null
    for i in $(seq $((runs * 3))); do
        o=$(first_frame_of "$game" --window --script "$work/first.txt" --data-dir "$data" --log /dev/null)
        b=$(first_frame_of "$anchors/anchor_first_frame")
        ours+=("$o") bare+=("$b") pairs+=("$(ratio "$o" "$b")")
        o=$(wall_of "$game" --window --script "$work/first.txt" --data-dir "$data" --log /dev/null)
        b=$(wall_of "$anchors/anchor_first_frame")
        whole+=("$o") bareWhole+=("$b") wholePairs+=("$(ratio "$o" "$b")")
        if [ -x "$anchors/first_picture" ]; then
            o=$("$anchors/first_picture" "$game" --data-dir "$data" --log /dev/null)
            b=$("$anchors/first_picture" "$anchors/anchor_first_frame")
            seenOurs+=("$o") seenBare+=("$b") seenPairs+=("$(ratio "$o" "$b")")
            [ -n "$have_peer" ] && seenPeer+=("$("$anchors/first_picture" "$peer")")
        fi
    done
    row "process start to first frame shown, s" "$(med "${ours[@]}")" "$(med "${bare[@]}")" "$(med "${pairs[@]}")" \
        "goal <= 1.1 (anchor: bare SDL video+audio)"
    row "the same run to its exit, s" "$(med "${whole[@]}")" "$(med "${bareWhole[@]}")" "$(med "${wholePairs[@]}")" \
        "(includes closing the audio device)"
    if [ -x "$anchors/first_picture" ]; then
        row "  first picture as the X server sees it, s" "$(med "${seenOurs[@]}")" "$(med "${seenBare[@]}")" \
            "$(med "${seenPairs[@]}")" "(the title; bench/window/first_picture)"
        if [ -n "$have_peer" ]; then
            row "  the peer's first picture, s" "$(med "${seenPeer[@]}")" "$(med "${seenBare[@]}")" \
                "$(ratio "$(med "${seenPeer[@]}")" "$(med "${seenBare[@]}")")" "(measured the same way)"
        fi
    fi
}

# A figure of a Google Benchmark program: the median real time of one case in ms.
benchmark_ms() {
    awk -v name="$2" -F, 'index($1, "\"" name "/") == 1 && $1 ~ /_median"$/ {printf "%.3f", $3; exit}' "$1"
}

offscreen_figures() {
    if [ -x "$build/bench/bench_startup" ]; then
        "$build/bench/bench_startup" --benchmark_format=csv >"$work/startup.csv" 2>/dev/null
        row "launch sequence, ms (bench_startup)" "$(benchmark_ms "$work/startup.csv" BM_StartupAssets)" "50" \
            "$(ratio "$(benchmark_ms "$work/startup.csv" BM_StartupAssets)" 50)" "goal <= 50 ms (the anchor column is the goal)"
    fi
    if [ -x "$build/bench/bench_desktop" ]; then
        "$build/bench/bench_desktop" --benchmark_format=csv >"$work/desktop.csv" 2>/dev/null
        local es dc ef dg
        es=$(benchmark_ms "$work/desktop.csv" BM_EngineSprites)
        dc=$(benchmark_ms "$work/desktop.csv" BM_DirectCopies)
        ef=$(benchmark_ms "$work/desktop.csv" BM_EngineFrame)
        dg=$(benchmark_ms "$work/desktop.csv" BM_DirectGeometry)
        row "offscreen busy frame, sprites, ms" "$es" "$dc" "$(ratio "$es" "$dc")" "goal <= 1.05 (anchor: SDL_RenderCopyEx each)"
        row "offscreen busy frame, whole scene, ms" "$ef" "$dg" "$(ratio "$ef" "$dg")" "(anchor: the same triangles straight to SDL)"
    fi
}

if [ ! -x "$game" ]; then
    echo "side_by_side: build the game first ($game is missing)" >&2
    exit 1
fi
offscreen_figures
if start_display; then window_figures; fi

echo
echo "Side by side, one run ($window_note; $runs pairs a window figure):"
printf '%-44s %12s %12s %8s  %s\n' "figure" "ours" "anchor" "ratio" "note"
printf '%s\n' "${rows[@]}"
