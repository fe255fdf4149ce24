#!/usr/bin/env bash
# Installs the game into a temporary DESTDIR, checks what the install holds
# against the desktop's standards, then plays stage 1 to a clear with the
# installed program moved to another folder, away from the source and build
# trees: the log must show that every file came from the moved copy. The
# installed solver, moved with it, finds the same files, and checks a map
# made from a shipped one as a modder would make it (a copy with its
# tileset folder beside it); the installed game plays its solution.
#
#   installed_game.sh BUILD_DIR APP_ID
set -u
build=$1 app_id=$2

work=$(mktemp -d) || exit 1
fail() { echo "installed game: $* (files kept in $work)" >&2; exit 1; }
DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    fail "cmake --install failed (see $work/install.log)"
root="$work/dest/usr"

for f in bin/peta-relay bin/peta-relay-solver share/peta-relay/image/characters.plist \
         share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/man/man6/peta-relay.6 share/man/man6/peta-relay-solver.6 \
         share/doc/peta-relay/COPYRIGHT share/doc/peta-relay/LICENSE share/doc/peta-relay/LICENSE-M+.txt; do
    [ -e "$root/$f" ] || fail "the install has no $f"
done
for size in 16 32 48 64 128 256 512; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    # The PNG header's width and height (bytes 16 to 23).
    dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done

desktop-file-validate "$root/share/applications/$app_id.desktop" || fail "desktop-file-validate failed"
appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
    { cat "$work/appstream.txt" >&2; fail "appstreamcli validate failed"; }
# The man page covers every option that --help lists.
for flag in $("$build/peta-relay" --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -qF -- "${flag//-/\\-}" "$root/share/man/man6/peta-relay.6" ||
        fail "the man page does not mention $flag"
done
for page in peta-relay peta-relay-solver; do
    warnings=$(groff -man -Tutf8 -ww -z "$root/share/man/man6/$page.6" 2>&1)
    [ -z "$warnings" ] || fail "the man page $page.6 has warnings: $warnings"
done

# Moved elsewhere, as an unpacked or relocated install would be.
moved="$work/elsewhere/peta"
mkdir -p "$(dirname "$moved")" && mv "$root" "$moved" || fail "cannot move the install"

solver="$moved/bin/peta-relay-solver"
"$solver" --script 1 >"$work/solution.txt" 2>"$work/solver-err.txt" ||
    fail "the installed solver found no solution of stage 1: $(cat "$work/solver-err.txt")"
{ echo "slot 0"; cat "$work/solution.txt"; echo "dump"; } >"$work/play.txt"
(cd "$work" && "$moved/bin/peta-relay" --script "$work/play.txt" --data-dir "$work/data" --seed 7 \
    --log "$work/game.log" >"$work/out.txt" 2>"$work/err.txt") || fail "the installed game failed: $(cat "$work/err.txt")"
grep -q "^D/main: files from $moved/share/peta-relay\$" "$work/game.log" ||
    fail "the game did not take its files from the moved install: $(grep 'files from' "$work/game.log")"
last=$(tail -n 1 "$work/out.txt")
case $last in *'"status":2'*) ;; *) fail "stage 1 was not cleared: $last" ;; esac

# A modder's map: a shipped map saved elsewhere, its tileset folder copied
# beside it, solved by the installed solver and played by the installed game.
mkdir -p "$work/mine" || fail "cannot make a folder for the map"
cp "$moved/share/peta-relay/image/first2.tmx" "$work/mine/mine.tmx" || fail "cannot copy a shipped map"
cp -r "$moved/share/peta-relay/image/tiles" "$work/mine/" || fail "cannot copy the tileset folder"
"$solver" --map "$work/mine/mine.tmx" --play-script >"$work/moves.txt" 2>"$work/map-err.txt" ||
    fail "the installed solver did not solve the made map: $(cat "$work/map-err.txt")"
echo "dump" >>"$work/moves.txt"
(cd "$work/mine" && "$moved/bin/peta-relay" --play-map mine.tmx --script "$work/moves.txt" --seed 7 \
    --log "$work/map.log" >"$work/map-out.txt" 2>"$work/map-play-err.txt") ||
    fail "the installed game did not play the made map: $(cat "$work/map-play-err.txt")"
last=$(tail -n 1 "$work/map-out.txt")
case $last in *'"status":2'*) ;; *) fail "the made map was not cleared with the solver's moves: $last" ;; esac

# With its files gone and a folder override that holds none, the program
# says where it looked and exits 1.
"$moved/bin/peta-relay" --resources "$work/empty" --headless --script /dev/null >/dev/null 2>"$work/missing.txt"
code=$?
[ "$code" = 1 ] || fail "a missing files folder exited $code, not 1"
grep -q "looked in $work/empty" "$work/missing.txt" || fail "no word of where it looked: $(cat "$work/missing.txt")"
# With the install's files taken away, neither program falls back on the
# source tree it was built from.
mv "$moved/share/peta-relay" "$work/files-away" || fail "cannot take the files away"
"$moved/bin/peta-relay" --headless --script /dev/null >/dev/null 2>"$work/away.txt"
code=$?
[ "$code" = 1 ] || fail "without its files the installed game exited $code, not 1: $(cat "$work/away.txt")"
"$solver" --script 1 >/dev/null 2>"$work/solver-away.txt"
code=$?
[ "$code" = 2 ] || fail "without its files the installed solver exited $code, not 2: $(cat "$work/solver-away.txt")"
grep -q "not found; looked in $moved/share/peta-relay" "$work/solver-away.txt" ||
    fail "the solver did not say where it looked: $(cat "$work/solver-away.txt")"
echo "installed game: stage 1 and a made map cleared from the moved install"
rm -rf "$work"
