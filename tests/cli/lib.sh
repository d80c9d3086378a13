# Shared helpers for the tests of the commands without a screen: the real
# binary runs with no terminal, in a scratch directory $CLI_DIR holding the
# program linked into $CLI_DIR/bin (so VARNOK.CFG beside the program is the
# test's own), a configuration directory $CLI_DIR/xdg and HOME $CLI_DIR/home,
# and the demo installation made by mkdemo in $CLI_DIR/demo.
set -euo pipefail

: "${VARNOK_BIN:?VARNOK_BIN must name the varnok binary}"
: "${VARNOK_TOOLS:?VARNOK_TOOLS must name the built tools directory}"

CLI_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vc.XXXXXX")
trap 'rm -rf "$CLI_DIR"' EXIT
export XDG_CONFIG_HOME="$CLI_DIR/xdg"
export HOME="$CLI_DIR/home"
unset TERM
mkdir -p "$CLI_DIR/bin" "$CLI_DIR/out" "$HOME"
ln -s "$VARNOK_BIN" "$CLI_DIR/bin/varnok"
"$VARNOK_TOOLS/mkdemo" "$CLI_DIR/demo" >/dev/null
demo="$CLI_DIR/demo"
out="$CLI_DIR/out"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# cli_config PATH: VARNOK.CFG beside the program, naming PATH.
cli_config() { printf '%s\r\n' "$1" >"$CLI_DIR/bin/VARNOK.CFG"; }

# run ARGS...: the program in $demo with standard input from /dev/null; sets
# $status and leaves its output in $out/stdout and $out/stderr.
run() {
  status=0
  (cd "$demo" && "$CLI_DIR/bin/varnok" "$@" </dev/null >"$out/stdout" 2>"$out/stderr") || status=$?
}

# expect STATUS ARGS...: run ARGS, which must end with STATUS.
expect() {
  local want=$1
  shift
  run "$@"
  [ "$status" = "$want" ] || fail "varnok $*: status $status, expected $want; stderr: $(cat "$out/stderr")"
}

# files_now: every file under the scratch directory but the outputs, with
# its size and time of change, so that a test can show that none was written.
files_now() { (cd "$CLI_DIR" && find . -path ./out -prune -o -printf '%p %s %T@\n' | sort); }
