#!/usr/bin/env bash
# Without a terminal: --help and -h print the help, --version and -V the
# version, to standard output with status 0, touching no file; a bad
# argument prints the usage to standard error with status 1; no argument
# keeps its one line and status 1.
# On a terminal: the argument x shows the usage box with both lines centred;
# after OK the program runs with no game open and Alt+X ends it with exit
# code 0.
. "$(dirname "$0")/lib.sh"

# The current directory, HOME and XDG_CONFIG_HOME hold nothing and the
# program's directory no VARNOK.CFG: nothing may appear in either.
work="$E2E_DIR/work"
out="$E2E_DIR/out"
mkdir -p "$work" "$out"
: >"$out/stdin"
files_now() { (cd "$E2E_DIR" && find bin work | sort); }
before=$(files_now)
run() { # args...: the program without a terminal; sets $status, $out/stdout, $out/stderr
  status=0
  (cd "$work" && HOME="$work" XDG_CONFIG_HOME="$work/config" \
    "$E2E_DIR/bin/varnok" "$@" <"$out/stdin" >"$out/stdout" 2>"$out/stderr") || status=$?
}

for arg in --help -h; do
  run "$arg"
  [ "$status" = 0 ] || fail "$arg: status $status"
  [ "$(head -1 "$out/stdout")" = "Usage: varnok [n]" ] || fail "$arg: $(head -1 "$out/stdout")"
  for text in "-h, --help" "-V, --version" "(0: QUICKSAV.SAV)" "Open dialog" "F1 " "Alt-X" \
    "VARNOK.CFG" "\$XDG_CONFIG_HOME/varnok/VARNOK.CFG" "~/.config/varnok/VARNOK.CFG" "MAGEQUIP.DAT" \
    ".bak" ".journal" ".save" "--report GAME" "--types" "--class NAME" "--sort ORDER" "--diff OLD NEW" \
    "--json GAME" "--raw" "--table PATH"; do
    grep -qF -- "$text" "$out/stdout" || fail "$arg: no '$text' in the help"
  done
  [ ! -s "$out/stderr" ] || fail "$arg wrote to standard error: $(cat "$out/stderr")"
done
for arg in --version -V; do
  run "$arg"
  [ "$status" = 0 ] || fail "$arg: status $status"
  [ "$(cat "$out/stdout")" = "varnok $VARNOK_VERSION" ] || fail "$arg: '$(cat "$out/stdout")'"
  [ ! -s "$out/stderr" ] || fail "$arg wrote to standard error"
done
for arg in x 10; do
  run "$arg"
  [ "$status" = 1 ] || fail "$arg: status $status"
  [ "$(head -1 "$out/stderr")" = "Usage: varnok [n]" ] || fail "$arg: '$(head -1 "$out/stderr")'"
  [ ! -s "$out/stdout" ] || fail "$arg wrote to standard output"
done
run
[ "$status" = 1 ] || fail "no argument: status $status"
[ "$(cat "$out/stderr")" = "varnok: standard input and output must be a terminal" ] ||
  fail "no argument: '$(cat "$out/stderr")'"
[ "$(files_now)" = "$before" ] || fail "files appeared: $(diff <(echo "$before") <(files_now) || true)"

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"
e2e_start 80 25 "$E2E_DIR/demo" x
e2e_wait "Usage: VARNOK n"

centred() { # row, text: the text centred in the box's text area (columns 23-57)
  local row want pad
  row=$(e2e_row "$1")
  pad=$(((35 - ${#2}) / 2))
  want=$(printf "%${pad}s%s%$((35 - pad - ${#2}))s" "" "$2" "")
  [ "${row:23:35}" = "$want" ] || fail "row $1: '${row:23:35}' is not '$2' centred"
}
centred 9 "Usage: VARNOK n"
centred 10 "where n is the number (0-9) of a"
centred 11 "game in the current directory."
e2e_expect_on_screen " Error "

e2e_keys Enter
e2e_wait_gone "Usage: VARNOK n"
e2e_expect_not_on_screen "Open Saved Game"
e2e_keys M-x
e2e_expect_exit 0
echo PASS
