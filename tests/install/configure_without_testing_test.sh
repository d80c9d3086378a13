#!/usr/bin/env bash
# A build with -DBUILD_TESTING=OFF configures without looking for
# GoogleTest, Google Benchmark or tmux, and installs the program into
# CMAKE_INSTALL_BINDIR when that is set (games, as distributions do).
set -euo pipefail
: "${VARNOK_SOURCE:?VARNOK_SOURCE must name the source directory}"
: "${VARNOK_CXX:?VARNOK_CXX must name the C++ compiler}"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vi.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$VARNOK_SOURCE" -B "$scratch/build" -G Ninja -DCMAKE_CXX_COMPILER="$VARNOK_CXX" \
  -DBUILD_TESTING=OFF -DCMAKE_INSTALL_BINDIR=games >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log" >&2; fail "configure failed"; }
if grep -iE '^(GTest|benchmark)_DIR|^TMUX' "$scratch/build/CMakeCache.txt"; then
  fail "the configure looked for a test dependency"
fi
[ ! -e "$scratch/build/tests" ] || fail "the tests were configured"
grep -q '"${CMAKE_INSTALL_PREFIX}/games" TYPE EXECUTABLE FILES "[^"]*/varnok"' "$scratch/build/cmake_install.cmake" ||
  fail "varnok is not installed into games"
echo PASS
