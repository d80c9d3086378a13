#!/usr/bin/env bash
# scripts/demo writes only the demo files that are missing, so a game the
# user changed and its .bak stay; --fresh makes the demo anew. The other
# arguments reach the program, which starts in the demo directory. Run on a
# copy of the script beside stand-ins for the build and the program.
set -euo pipefail
: "${VARNOK_BUILD:?VARNOK_BUILD must name the build directory}"
: "${VARNOK_SOURCE:?VARNOK_SOURCE must name the source directory}"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vd.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

tree="$scratch/tree"
mkdir -p "$tree/scripts" "$tree/build/release/tools" "$scratch/path"
cp "$VARNOK_SOURCE/scripts/demo" "$tree/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/deps"
printf '#!/bin/sh\nexit 0\n' >"$scratch/path/cmake"
ln -s "$VARNOK_BUILD/tools/mkdemo" "$tree/build/release/tools/mkdemo"
printf '#!/bin/sh\necho "$PWD $*" >%q\n' "$scratch/started" >"$tree/build/release/varnok"
chmod +x "$tree/scripts/deps" "$scratch/path/cmake" "$tree/build/release/varnok"
demo() { PATH="$scratch/path:$PATH" "$tree/scripts/demo" "$@" >/dev/null; }
game="$tree/build/demo/GAME1.SAV"

demo 3
[ "$(cat "$scratch/started")" = "$tree/build/demo 3" ] || fail "started as: $(cat "$scratch/started")"
for f in MAGEQUIP.DAT QUICKSAV.SAV GAME1.SAV GAME2.SAV GAME3.SAV GAME5.SAV GAME7.SAV; do
  [ -f "$tree/build/demo/$f" ] || fail "no $f"
done
cp "$game" "$scratch/original"
printf 'An edited title' | dd of="$game" conv=notrunc status=none
cmp -s "$game" "$scratch/original" && fail "the edit did not change the game"
cp "$game" "$scratch/edited"
cp "$scratch/original" "$game.bak"
rm "$tree/build/demo/GAME2.SAV"

demo
cmp -s "$game" "$scratch/edited" || fail "the changed game was written over"
[ -f "$game.bak" ] || fail "the .bak went"
[ -f "$tree/build/demo/GAME2.SAV" ] || fail "the missing GAME2.SAV was not made again"
[ "$(cat "$scratch/started")" = "$tree/build/demo " ] || fail "started as: $(cat "$scratch/started")"

demo --fresh 1
cmp -s "$game" "$scratch/original" || fail "--fresh did not make the game anew"
[ ! -e "$game.bak" ] || fail "--fresh kept the .bak"
[ "$(cat "$scratch/started")" = "$tree/build/demo 1" ] || fail "--fresh: started as: $(cat "$scratch/started")"
[ -z "$(find "$tree/build" -maxdepth 1 -name '.demo.*')" ] || fail "the scratch copy was left"
echo PASS
