#!/usr/bin/env bash
# `cmake --install` of the build puts the program and varnok-keydump in the
# bin directory, their manual pages in man1, the README and the licence (as
# copyright, the only licence file there) in the doc directory; with --strip
# the programs lose their symbol tables.
set -euo pipefail
: "${VARNOK_BUILD:?VARNOK_BUILD must name the build directory}"
: "${VARNOK_SOURCE:?VARNOK_SOURCE must name the source directory}"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vi.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expected=(bin/varnok bin/varnok-keydump share/man/man1/varnok.1 share/man/man1/varnok-keydump.1
  share/doc/varnok/README.md share/doc/varnok/copyright)

cmake --install "$VARNOK_BUILD" --prefix "$scratch/plain" >/dev/null
for f in "${expected[@]}"; do
  [ -f "$scratch/plain/$f" ] || fail "not installed: $f"
done
for f in bin/varnok bin/varnok-keydump; do
  [ -x "$scratch/plain/$f" ] || fail "not executable: $f"
done
cmp -s "$VARNOK_SOURCE/README.md" "$scratch/plain/share/doc/varnok/README.md" || fail "README differs"
cmp -s "$VARNOK_SOURCE/LICENSE" "$scratch/plain/share/doc/varnok/copyright" || fail "copyright differs from LICENSE"
for page in varnok.1 varnok-keydump.1; do
  cmp -s "$VARNOK_BUILD/doc/$page" "$scratch/plain/share/man/man1/$page" || fail "$page is not the one the build made"
done
# Nothing else: no test, benchmark or fixture program.
extra=$(cd "$scratch/plain" && find . -type f | sed 's|^\./||' | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
[ -z "$extra" ] || fail "installed besides: $extra"

cmake --install "$VARNOK_BUILD" --prefix "$scratch/stripped" --strip >/dev/null
for f in bin/varnok bin/varnok-keydump; do
  readelf -S "$scratch/stripped/$f" | grep -q '\.symtab' && fail "$f keeps its symbol table after --strip"
done
echo PASS
