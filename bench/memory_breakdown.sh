#!/usr/bin/env bash
# Where the resident memory of the game in a window goes, beside the raw SDL
# anchor (one full-screen texture redrawn at 60 Hz): each program's mappings
# from /proc/PID/smaps, read once it has settled, grouped by what holds
# them, in MB.
#
#   bench/memory_breakdown.sh [BUILD_DIR]
#
# Runs on its own Xvfb server (Mesa's software OpenGL), or on $DISPLAY when
# Xvfb is not installed. BENCH_SETTLE_SECONDS (default 7) is how long each
# program runs before it is read: the title's menu is up after four.
set -u
build=${1:-build}
game=$build/peta-relay
anchor=$build/bench/anchors/anchor_texture_loop
settle=${BENCH_SETTLE_SECONDS:-7}
work_prefix=peta-memory
. "$(dirname "$0")/bench_display.sh"

if [ ! -x "$game" ] || [ ! -x "$anchor" ]; then
    echo "memory_breakdown: build the game and bench/anchors first" >&2
    exit 1
fi
if ! start_display; then
    echo "memory_breakdown: no Xvfb and no display" >&2
    exit 1
fi

# Resident kB of a process by group, one "group kB" line each, and the
# peak resident size as "peak kB".
groups_of() {
    local pid=$1 exe
    exe=$(readlink "/proc/$pid/exe")
    awk -v exe="$exe" '
        /^[0-9a-f]+-[0-9a-f]+ / {
            name = $6
            for (i = 7; i <= NF; i++) name = name " " $i
            if (name == exe) group = "the program itself"
            else if (name ~ /libLLVM|\/dri\/|libGL|libglapi|libgallium|libz3/) group = "GL driver and its compiler"
            else if (name ~ /\.so/) group = "other shared libraries"
            else if (name == "[heap]") group = "heap (brk)"
            else if (name == "" || name ~ /^\[(stack|anon)/) group = "anonymous maps, thread stacks"
            else if (name ~ /^\/SYSV|^\/memfd:|^\/dev\/shm/) group = "shared memory with the X server"
            else if (name ~ /^\[/) group = "kernel pages ([vdso] ...)"
            else group = "other files"
            next
        }
        /^Rss:/ { kb[group] += $2 }
        END { for (g in kb) print g "\t" kb[g] }' "/proc/$pid/smaps"
    awk '/^VmHWM/ {print "peak\t" $2}' "/proc/$pid/status"
}

# Runs a command for the settle time and writes its groups to a file.
read_groups() {
    local out=$1
    shift
    "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep "$settle"
    groups_of "$pid" >"$out"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

data=$work/data
mkdir -p "$data"
printf 'frames 1\ndump\n' >"$work/first.txt"
printf 'slot 0\nstage 14\nwait 2\ndump\nlive 60\n' >"$work/stage14.txt"
"$game" --window --script "$work/first.txt" --data-dir "$data" >/dev/null 2>&1

read_groups "$work/anchor" "$anchor" 60
read_groups "$work/title" "$game" --data-dir "$data" --log /dev/null
read_groups "$work/stage14" "$game" --window --script "$work/stage14.txt" --data-dir "$data" --log /dev/null

echo "Resident memory by what holds it, MB, after ${settle} s in a window:"
printf '%-36s %9s %9s %9s %14s\n' "held by" "anchor" "title" "stage 14" "title-anchor"
awk -F'\t' '
    { mb[FILENAME, $1] = $2 / 1024; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
    END {
        for (i = 1; i <= n; i++) {
            g = order[i]
            if (g == "peak") continue
            a = mb[ARGV[1], g]; t = mb[ARGV[2], g]; s = mb[ARGV[3], g]
            printf "%-36s %9.1f %9.1f %9.1f %+14.1f\n", g, a, t, s, t - a
            ta += a; tt += t; ts += s
        }
        printf "%-36s %9.1f %9.1f %9.1f %+14.1f\n", "resident now", ta, tt, ts, tt - ta
        a = mb[ARGV[1], "peak"]; t = mb[ARGV[2], "peak"]; s = mb[ARGV[3], "peak"]
        printf "%-36s %9.1f %9.1f %9.1f %+14.1f\n", "peak resident (VmHWM)", a, t, s, t - a
    }' "$work/anchor" "$work/title" "$work/stage14"
