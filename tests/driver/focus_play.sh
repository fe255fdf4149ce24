#!/usr/bin/env bash
# Plays the real headless game with no touch at all, as a keyboard player
# or a controller player would (Escape is the controller's Start, which
# pauses): the title, a new save slot, home and the
# stage list by the focus, then each stage by the solver's solution sent as
# pad keys (or controller buttons), and the result's NEXT by the focus.
#
#   focus_play.sh PETA_RELAY SOLVER WORK_DIR keys|pad LAST_STAGE [RESOURCES]
#
# With LAST_STAGE 14 it goes on through the ending, home and the
# card stage list (on the next day, whose login bonus pays for a card
# stage): the group tabs by Page Down and Page Up, a card stage bought and
# started by Enter, its pause screen's volume bar stepped by Right (and
# stored), Escape back to the board, and, given RESOURCES, the card stage
# cleared by keys: piece by piece, each one a made map for the solver (the
# piece a rock, its home a pedestal, the other pieces walls).
set -u
relay=$1 solver=$2 work=$3 mode=$4 last=$5 resources=${6:-}

rm -rf "$work" && mkdir -p "$work" || exit 1
fail() { echo "focus_play ($mode): $*" >&2; exit 1; }

coproc GAME { "$relay" --script - --data-dir "$work/data" --lang en --seed 7 --date 20261224100000 --log "$work/game.log"; }
game_pid=$GAME_PID
send() { printf '%s\n' "$@" >&"${GAME[1]}"; }
receive() { read -r -t 180 "$1" <&"${GAME[0]}" || fail "the game gave no answer (see $work/game.log)"; }
dump() { send "dump"; receive "$1"; }

# One input by name: a key, or the controller button of the same meaning.
declare -A PAD=([Return]=a [Escape]=start [Up]=dpup [Down]=dpdown [Left]=dpleft [Right]=dpright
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

# card_map OUT HERO_X HERO_Y FACING PIECE_X PIECE_Y HOME_X HOME_Y WALLS: the
# card board (RESOURCES/image/remains.tmx) as a made map with one rock to
# bring onto one pedestal; WALLS ("x,y;x,y;...") become walls. Board cell
# (x, y) is the map's column x and row 10 - y.
card_map() {
    awk -v hx="$2" -v hy="$3" -v facing="$4" -v px="$5" -v py="$6" -v gx="$7" -v gy="$8" -v walls="$9" '
        function object(id, type, x, y) {
            printf "  <object id=\"%d\" name=\"%s\" type=\"%s\" x=\"%d\" y=\"%d\" width=\"32\" height=\"32\"/>\n",
                id, type, type, 32 * x, 32 * (10 - y)
        }
        BEGIN {
            n = split(walls, w, ";")
            for (i = 1; i <= n; i++) { split(w[i], c, ","); wall[(10 - c[2]) "," c[1]] = 1 }
        }
        /name="clear"/ { print "  <property name=\"clear\" value=\"pedestals\"/>"; next }
        /name="facing"/ { print "  <property name=\"facing\" value=\"" facing "\"/>"; next }
        /name="Collision"/ { collision = 1 }
        collision && /<data/ { print; row = 0; data = 1; next }
        data && /<\/data>/ { data = 0; collision = 0; print; next }
        data {
            split($0, cells, ","); line = ""
            for (col = 0; col < 11; col++) {
                v = ((row "," col) in wall) ? 0 : cells[col + 1]
                line = line v ((col < 10 || row < 10) ? "," : "")
            }
            print line; row++; next
        }
        /<objectgroup/ { print; object(1, "hero", hx, hy); object(2, "rock", px, py); object(3, "pedestal", gx, gy); skip = 1; next }
        skip && /<\/objectgroup>/ { skip = 0; print; next }
        skip { next }
        { print }' "$resources/image/remains.tmx" >"$1"
}

# Clears the running card stage by keys, one piece after another; a piece
# that cannot be brought home yet is tried again after the others.
clear_card_stage() {
    local d facing pieces piece others tries
    declare -A FACING=([1]=up [2]=down [3]=right [4]=left)
    cp -r "$resources/image/tiles" "$work/tiles"
    for tries in $(seq 40); do
        dump d
        [ "$(field status "$d")" = 2 ] && return 0
        [ "$(field status "$d")" = 1 ] || fail "the card stage is no longer played: $d"
        facing=${FACING[$(field dir "$d")]}
        local hero
        hero=$(sed -n 's/.*"hero":\[\([0-9]*\),\([0-9]*\)\].*/\1 \2/p' <<<"$d")
        pieces=$(sed -n 's/.*"objects":\[\(.*\)\],"coins".*/\1/p' <<<"$d" | grep -o '[0-9]*,[0-9]*,[0-9]*,[0-9]*,[0-9]*')
        local moved=""
        while IFS=, read -r x y _ gx gy; do
            [ "$x,$y" = "$gx,$gy" ] && continue
            others=$(grep -v "^$x,$y," <<<"$pieces" | cut -d, -f1,2 | paste -sd';' -)
            # shellcheck disable=SC2086
            card_map "$work/piece.tmx" $hero "$facing" "$x" "$y" "$gx" "$gy" "$others"
            "$solver" --map "$work/piece.tmx" --play-script >"$work/piece.txt" 2>/dev/null || continue
            sed '1,/^wait 1$/d' "$work/piece.txt" >"$work/piece_moves.txt"
            play_solution "$work/piece_moves.txt"
            # The solution ends holding the piece on its home: let it go there,
            # unless that was the last piece (a clear; Space would press a
            # result button).
            dump d
            if [ "$(field status "$d")" = 1 ]; then
                move Release
                send "wait 0.5"
            fi
            moved=yes
            break
        done <<<"$pieces"
        [ -n "$moved" ] || fail "no piece of the card stage can be brought home: $d"
    done
    fail "the card stage was not cleared: $d"
}

# shellcheck source=tests/driver/start_of_dump.sh
source "$(dirname "$0")/start_of_dump.sh"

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

if [ "$last" = 14 ]; then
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
    if [ -n "$resources" ]; then
        clear_card_stage
        send 'store SAV_000'
        receive cleared
        grep -q 'js_b_01:CC\\t1\\n' <<<"$cleared" || fail "the card stage's clear was not stored: $cleared"
    fi
fi

send "quit"
wait "$game_pid" 2>/dev/null
status=$?
[ "$status" = 0 ] || fail "the game exited with $status (see $work/game.log)"
echo "focus_play ($mode): played to stage $last without a touch"
