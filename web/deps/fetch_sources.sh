#!/bin/bash
# Fetches and unpacks the Debian source packages of the web build's
# libraries into OUT/src, once. apt reads a deb-src list of our own, made
# from the machine's own Debian entries, with its own state folder, so the
# machine's apt set-up is left as it is.
# Usage: fetch_sources.sh OUT
set -euo pipefail
mkdir -p "$1"
out=$(cd "$1" && pwd)
packages="libsdl2 libsdl2-image libsdl2-mixer zlib libpng1.6 libogg libvorbis sqlite3 pugixml"
[ -f "$out/src/.fetched" ] && exit 0

apt_dir=$out/apt
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$out/src/dl"
# The machine's Debian entries, as source entries (deb822 and one-line lists).
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  grep -q 'debian' "$f" || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/parts/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  grep -E '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$apt_dir/parts/lines.list" || true
fi
if ! ls "$apt_dir/parts/"* > /dev/null 2>&1; then
  echo "web: no Debian entry in the apt sources to fetch the source packages from" >&2
  exit 1
fi
opts=(-o Dir::Etc::SourceParts="$apt_dir/parts" -o Dir::Etc::SourceList=/dev/null
      -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache")
apt-get "${opts[@]}" update > "$apt_dir/update.log" 2>&1 || { cat "$apt_dir/update.log" >&2; exit 1; }
cd "$out/src/dl"
apt-get "${opts[@]}" source --download-only $packages > "$apt_dir/source.log" 2>&1 \
  || { cat "$apt_dir/source.log" >&2; exit 1; }
cd "$out/src"
for dsc in dl/*.dsc; do
  name=$(basename "$dsc" .dsc)
  name=${name%%_*}
  rm -rf "$name"
  dpkg-source --no-check -x "$dsc" "$name" > /dev/null
done
touch "$out/src/.fetched"
