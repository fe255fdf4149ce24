#!/usr/bin/env bash
# The hint end to end in the real headless game: random presses from the
# stage's start, then a hint asked with H during a step (it must show after
# the step), and with Y and H just before a move; the hint then shown must
# be for the board the game is on (its count is the solver's fewest from
# that board's `dump`), and pressing the hinted keys clears the stage in
# exactly that many moves, each `hint` saying one move less. A random play
# that loses the game is replaced by the next seed's.
#
#   hint_follow.sh PETA_RELAY SOLVER STAGE SEED WORK_DIR
set -u
relay=$1 solver=$2 stage=$3 seed=$4 work=$5

rm -rf "$work" && mkdir -p "$work" || exit 1
fail() { echo "hint stage $stage seed $seed: $*" >&2; exit 1; }

send() { printf '%s\n' "$@" >&"${GAME[1]}"; }
receive() { read -r -t 120 "$1" <&"${GAME[0]}" || fail "the game gave no answer (see $work/game.log)"; }
field() { sed -n 's/.*"'"$1"'":\("[^"]*"\|[a-z0-9]*\).*/\1/p' <<<"$2" | tr -d '"'; }

key_of() {
    case $1 in
        Front) echo W ;; RFront) echo E ;; LFront) echo Q ;;
        Back) echo S ;; RBack) echo D ;; LBack) echo A ;;
        Catch | Release) echo Space ;;
        *) fail "not a move: $1" ;;
    esac
}

# The presses before the hint, from seed: six random ones, then H during a
# step (the hint shows once the step has ended and the search, on its own
# thread in real time, has answered), then Y and H each one frame before a
# move. Leaves the board's dump in $board; false when the game was lost
# on the way (random presses bump and fall), and the game has quit.
play_to_hint() {
    coproc GAME { "$relay" --script - --data-dir "$work/data-$1" --seed 7 --log "$work/game.log"; }
    game_pid=$GAME_PID
    send "slot 0" "stage $stage" "wait 1"
    local keys=(W E Q S D A Space) x=$1 i
    for _ in 1 2 3 4 5 6; do
        x=$(((x * 1103515245 + 12345) % 2147483648))
        send "press ${keys[$((x / 65536 % 7))]}" "wait 0.7"
    done
    send "keydown W" "frames 3" "press H" "keyup W" "wait 1"
    for ((i = 0; ; i++)); do
        send "dump"
        receive board
        [ "$(field status "$board")" = 1 ] || break
        case $board in *'"hint":'*) break ;; esac
        [ "$i" -lt 500 ] || fail "H during a step showed no hint: $board"
        send "frames 10"
    done
    send "button y down" "button y up" "press D" "wait 1"
    send "press H" "press S" "wait 1" "dump"
    receive board
    [ "$(field status "$board")" = 1 ] && return 0
    send "quit"
    wait "$game_pid" 2>/dev/null
    return 1
}

# The first seed from SEED on whose presses the game is still in play.
try=$seed
until play_to_hint "$try"; do
    try=$((try + 1))
    [ "$try" -lt $((seed + 20)) ] || fail "every random play from seed $seed to $try lost the game"
done

send "hint"
receive hint
[ "$(field proven "$hint")" = true ] || fail "the hint is not proven: $hint"
promised=$(field remaining "$hint")
fewest=$("$solver" --from-dump <<<"$board" | sed -n '1s/^# stage [0-9]* from .*: \([0-9]*\) moves$/\1/p')
[ -n "$fewest" ] || fail "the solver found no way from: $board"
[ "$promised" = "$fewest" ] || fail "the hint says $promised moves, the fewest from this board is $fewest: $hint"

made=0
while :; do
    move=$(field hint "$hint")
    send "press $(key_of "$move")" "wait 0.7" "dump"
    made=$((made + 1))
    receive board
    [ "$(field status "$board")" = 2 ] && break
    [ "$made" -lt "$promised" ] || fail "not cleared after the $promised moves the first hint said: $board"
    send "hint"
    receive hint
    [ "$(field remaining "$hint")" = $((promised - made)) ] || fail "after $made moves: $hint"
done
send "quit"
wait "$game_pid" 2>/dev/null
[ "$made" = "$promised" ] || fail "cleared after $made moves, the first hint said $promised"
echo "stage $stage cleared by following the hint: $made moves, as the first hint said"
