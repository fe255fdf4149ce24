#!/usr/bin/env bash
# Plays the real headless game with no touch at all, as a keyboard player
# or a controller player would: the title, a new save slot, home and the
# stage list by the focus, then each stage by the solver's solution sent as
# pad keys (or controller buttons), and the result's NEXT by the focus.
#
#   focus_play.sh PETA_RELAY SOLVER WORK_DIR keys|pad LAST_STAGE
#
# With keys and LAST_STAGE 14 it goes on through the ending, home and the
# card stage list (on the next day, whose login bonus pays for a card
# stage): the group tabs by Page Down and Page Up, a card stage bought and
# started by Enter, its pause screen's volume bar stepped by
# Right (and stored), and Escape back to the board.
set -u
relay=$1 solver=$2 work=$3 mode=$4 last=$5

rm -rf "$work" && mkdir -p "$work" || exit 1
fail() { echo "focus_play ($mode): $*" >&2; exit 1; }

coproc GAME { "$relay" --script - --data-dir "$work/data" --lang en --seed 7 --date 20261224100000 --log "$work/game.log"; }
game_pid=$GAME_PID
send() { printf '%s\n' "$@" >&"${GAME[1]}"; }
receive() { read -r -t 180 "$1" <&"${GAME[0]}" || fail "the game gave no answer (see $work/game.log)"; }
dump() { send "dump"; receive "$1"; }

# One input by name: a key, or the controller button of the same meaning.
declare -A PAD=([Return]=a [Escape]=b [Up]=dpup [Down]=dpdown [Left]=dpleft [Right]=dpright
                [PageDown]=rightshoulder [PageUp]=leftshoulder)
declare -A MOVE_KEY=([Front]=W [Back]=S [LFront]=Q [RFront]=E [LBack]=A [RBack]=D [Catch]=Space [Release]=Space)
declare -A MOVE_PAD=([Front]=dpup [Back]=dpdown [LFront]=dpleft [RFront]=dpright [LBack]=leftshoulder
                     [RBack]=rightshoulder [Catch]=a [Release]=a)
input() {
    if [ "$mode" = keys ]; then
        send "press $1"
    else
        send "button ${PAD[$1]} down" "frames 1" "button ${PAD[$1]} up"
    fi
}
move() {
    if [ "$mode" = keys ]; then
        send "press ${MOVE_KEY[$1]}"
    else
        send "button ${MOVE_PAD[$1]} down" "frames 1" "button ${MOVE_PAD[$1]} up"
    fi
}

field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" <<<"$2"; }
scene_of() { field scene "$1" | tr -d '"'; }
focus_of() { sed -n 's/.*"focus":{"name":"\([^"]*\)".*/\1/p' <<<"$1"; }

# Waits (up to 200 s of game time: the ending rolls its credits first) until the screen is `scene` with the
# focus on `name` (any focus for "").
await() {
    local scene=$1 name=$2 d
    for _ in $(seq 400); do
        send "wait 0.5"
        dump d
        if [ "$(scene_of "$d")" = "$scene" ] && [ "$(field fading "$d")" = false ]; then
            if [ -z "$name" ] || [ "$(focus_of "$d")" = "$name" ]; then return 0; fi
        fi
    done
    fail "no $scene with the focus on \"$name\": $d"
}

# A stage's solution as pad inputs: the solver's taps become the moves
# their comments name.
play_solution() {
    local script=$1 name=""
    while IFS= read -r line; do
        case $line in
            "# "*) name=${line#"# "} ;;
            "tap "*) [ -n "${MOVE_KEY[$name]:-}" ] || fail "no key for the move \"$name\""
                     move "$name" ;;
            "stage "*) ;;
            *) send "$line" ;;
        esac
    done <"$script"
}

start_of_dump() {
    local dump=$1 hero dir rocks
    hero=$(sed -n 's/.*"hero":\[\([0-9]*\),\([0-9]*\)\].*/\1,\2/p' <<<"$dump")
    dir=$(sed -n 's/.*"dir":\([0-9]*\).*/\1/p' <<<"$dump")
    rocks=$(sed -n 's/.*"objects":\[\(.*\)\],"coins".*/\1/p' <<<"$dump" |
        grep -o '\[[0-9]*,[0-9]*,1,[0-9]*,[0-9]*\]' | sed 's/\[\([0-9]*\),\([0-9]*\),.*/\1,\2/' | sort | paste -sd';' -)
    echo "hero=$hero dir=$dir rocks=$rocks"
}

# The title opens on START; Enter (A) presses it even before the frame shows.
await SceneTitle ""
input Return
await SceneSaveList "No. 1"
input Return
await SceneHome "NORMAL STAGE"
input Return
await SceneStgNormal "1"
input Return

for stage in $(seq 1 "$last"); do
    send "wait 1"
    dump d
    case $(scene_of "$d") in SceneGame*) ;; *) fail "stage $stage did not start: $d" ;; esac
    [ "$(field stgNo "$d")" = "$stage" ] || fail "stage $(field stgNo "$d") started instead of $stage"
    [ "$(field status "$d")" = 1 ] || fail "stage $stage is not playing: $d"
    "$solver" --script "$stage" --start "$(start_of_dump "$d")" >"$work/solution_$stage.txt" ||
        fail "the solver found no solution of stage $stage from $(start_of_dump "$d")"
    # The solver's script waits one second at the start; the stage has had it.
    sed '1,/^wait 1$/d' "$work/solution_$stage.txt" >"$work/moves_$stage.txt"
    play_solution "$work/moves_$stage.txt"
    dump d
    [ "$(field status "$d")" = 2 ] || fail "stage $stage was not cleared by its solution: $d"
    [ "$(field lives "$d")" = 5 ] || fail "lives were lost in stage $stage: $d"
    if [ "$stage" -lt 14 ]; then
        # The result's buttons come in one by one; the focus ends on NEXT.
        await "$(scene_of "$d")" "NEXT"
        input Return
    fi
done

if [ "$mode" = keys ] && [ "$last" = 14 ]; then
    await "$(scene_of "$d")" "OK"
    input Return
    await SceneEnding "HOME"
    # The next day: home's login bonus pays for the first card stage.
    send "date 20261225100000"
    input Return
    # Every normal stage is cleared: home opens on the card stages.
    await SceneHome "DORUDOVODIZ STAGE"
    input Return
    await SceneStgJs "tag 0"
    send 'store SAV_000'
    receive before
    # Page Down shows the next group, Page Up the one before.
    input PageDown
    await SceneStgJs ""
    send tree
    receive next_group
    grep -q '"icon/js_r_01.png"' <<<"$next_group" || fail "Page Down did not open the red group"
    input PageUp
    await SceneStgJs "tag 0"
    # Enter on a locked card stage buys it; Enter again starts it.
    input Return
    send "wait 1"
    send 'store SAV_000'
    receive bought
    [ "$bought" != "$before" ] || fail "Enter did not buy the card stage"
    input Return
    await SceneGameJs ""
    dump d
    [ "$(field status "$d")" = 1 ] || fail "the card stage is not playing: $d"
    # Escape pauses; the pause screen opens on the music bar, Right steps it.
    send 'store DT_MGR'
    receive volume_before
    input Escape
    send "wait 0.5"
    dump d
    [ "$(field pause "$d")" = true ] || fail "Escape did not pause the card stage: $d"
    case $(focus_of "$d") in *"*"*) ;; *) fail "the pause screen did not open on the music bar: $d" ;; esac
    input Right
    send 'store DT_MGR'
    receive volume_after
    [ "$volume_after" != "$volume_before" ] || fail "Right on the music bar stored nothing"
    input Escape
    send "wait 0.5"
    dump d
    [ "$(field pause "$d")" = false ] || fail "Escape did not resume: $d"
fi

send "quit"
wait "$game_pid" 2>/dev/null
status=$?
[ "$status" = 0 ] || fail "the game exited with $status (see $work/game.log)"
echo "focus_play ($mode): played to stage $last without a touch"
