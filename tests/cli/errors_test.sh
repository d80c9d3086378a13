#!/usr/bin/env bash
# The commands without a screen refuse with one line on standard error and
# status 2, writing nothing to standard output and no file anywhere: unknown
# and misused options (named terminal-safe, with the usage), wrong operand
# counts (the command's usage line), a missing equipment table, refused
# games (names terminal-safe), --raw to a terminal; a file planted as a
# game's journal is left alone; no command writes a file; a failed write to
# standard output is status 2 with its cause.
. "$(dirname "$0")/lib.sh"

cli_config "$demo/MAGEQUIP.DAT"
head -c 1000 "$demo/GAME3.SAV" >"$demo/SHORT.SAV"
esc=$'\e'

# status | first line of stderr | arguments...
cases=(
  "2|varnok: unknown option '--bogus'|--bogus"
  "2|varnok: unknown option '--?[31m'|--${esc}[31m"
  "2|varnok: unknown option '-x'|--types -x"
  "2|varnok: unknown option '-x'|--report -xy 3"
  "2|varnok: option '--help' takes no value|--help=x"
  "2|varnok: option '--r' is ambiguous|--r 3"
  "2|varnok: option '--raw' takes no value|--raw=yes --report 3"
  "2|varnok: option '--class' needs a value|--types --class"
  "2|varnok: no command given|--raw 3"
  "2|varnok: no command given|--"
  "2|varnok: give one command at a time|--report --json 3"
  "2|Usage: varnok --report [--raw] [--table PATH] GAME|--report"
  "2|Usage: varnok --report [--raw] [--table PATH] GAME|--report 3 --raw"
  "2|Usage: varnok --types [--class NAME] [--sort ORDER] [--raw] [--table PATH]|--types 3"
  "2|Usage: varnok --diff [--table PATH] OLD NEW|--diff 3"
  "2|Usage: varnok --diff [--table PATH] OLD NEW|--diff --raw 1 2"
  "2|Usage: varnok --json [--table PATH] GAME|--json 1 2"
  "2|Usage: varnok --json [--table PATH] GAME|--json --class All 1"
  "2|varnok: no class 'Knights': All, Heavy infantry, Light infantry, Skirmisher, Archer, Cavalry, Light cavalry, Sky hunter, Bombardier, Siege engine, Spellcaster|--types --class Knights"
  "2|varnok: no order 'Cost': Description, Melee, Missile, Skirmish, Armor, Movement, Grade|--types --sort Cost"
  "2|varnok: GAME7.SAV: Cannot edit PBM files|--report 7"
  "2|varnok: GAME7.SAV: Cannot edit PBM files|--json GAME7.SAV"
  "2|varnok: SHORT.SAV: Error reading file. The file is too short.|--report SHORT.SAV"
  "2|varnok: GAME4.SAV: Cannot open it: No such file or directory|--report 4"
  "2|varnok: GAME4.SAV: Cannot open it: No such file or directory|--diff 1 4"
  "2|varnok: ?[2J.SAV: Cannot open it: No such file or directory|--json ${esc}[2J.SAV"
  "2|varnok: $demo/NONE.DAT: file not found: No such file or directory|--types --table $demo/NONE.DAT"
  "2|varnok: $demo: file access denied: Is a directory|--report --table $demo 3"
)
before=$(files_now)
for c in "${cases[@]}"; do
  IFS='|' read -r want message args <<<"$c"
  # shellcheck disable=SC2086 # the arguments are split at blanks on purpose
  expect "$want" $args
  [ "$(head -1 "$out/stderr")" = "$message" ] || fail "varnok $args: stderr '$(head -1 "$out/stderr")', expected '$message'"
  [ ! -s "$out/stdout" ] || fail "varnok $args wrote to standard output"
done
# An unknown option is followed by the whole usage.
expect 2 --bogus
grep -qx 'Usage: varnok \[n\]' "$out/stderr" || fail "no usage after an unknown option"
grep -qF -- "--diff [--table PATH] OLD NEW" "$out/stderr" || fail "the usage lists no --diff"
[ "$(files_now)" = "$before" ] || fail "a refusal wrote a file: $(diff <(echo "$before") <(files_now) || true)"

# -- No VARNOK.CFG anywhere, one that names a missing table, one that is a
# directory: the table cannot be found, and nothing is created.
for config in none missing directory; do
  rm -rf "$CLI_DIR/bin/VARNOK.CFG"
  case $config in
    missing) cli_config "$CLI_DIR/nowhere/MAGEQUIP.DAT" ;;
    directory) mkdir "$CLI_DIR/bin/VARNOK.CFG" ;;
  esac
  before=$(files_now)
  expect 2 --report 3
  [ "$(cat "$out/stderr")" = "varnok: cannot find MAGEQUIP.DAT: start varnok once to locate it, or give --table PATH" ] ||
    fail "$config: '$(cat "$out/stderr")'"
  [ "$(files_now)" = "$before" ] || fail "$config: a file was written: $(diff <(echo "$before") <(files_now) || true)"
done
rm -rf "$CLI_DIR/bin/VARNOK.CFG"
# --table needs no VARNOK.CFG; the user's own is found too.
expect 0 --report --table "$demo/MAGEQUIP.DAT" 3
mkdir -p "$XDG_CONFIG_HOME/varnok"
printf '%s\r\n' "$demo/MAGEQUIP.DAT" >"$XDG_CONFIG_HOME/varnok/VARNOK.CFG"
expect 0 --report 3
rm -rf "$XDG_CONFIG_HOME/varnok"
cli_config "$demo/MAGEQUIP.DAT"

# -- A read-only game is read, and stays read-only and unchanged.
chmod a-w "$demo/GAME2.SAV"
expect 0 --report 2
[ "$(sed -n 2p "$out/stdout")" = "Scenario: Salt Marsh" ] || fail "read-only game: $(sed -n 2p "$out/stdout")"
chmod u+w "$demo/GAME2.SAV"

# -- --raw refuses a terminal; the text form does not.
if command -v script >/dev/null; then
  script -qec "cd '$demo' && '$CLI_DIR/bin/varnok' --report --raw 3; echo \"status=\$?\"" /dev/null >"$out/tty" 2>&1 || true
  grep -q "status=2" "$out/tty" || fail "--raw to a terminal: $(cat -v "$out/tty")"
  grep -qF "varnok: --raw writes bytes a terminal would obey: send them to a file or a pipe" "$out/tty" || fail "--raw to a terminal: no reason"
  ! grep -qF "PLAYER 1" "$out/tty" || fail "--raw wrote the report to a terminal"
  script -qec "cd '$demo' && '$CLI_DIR/bin/varnok' --report 3; echo \"status=\$?\"" /dev/null >"$out/tty" 2>&1 || true
  grep -q "status=0" "$out/tty" || fail "the text form to a terminal: $(cat -v "$out/tty")"
fi

# -- A file planted under the journal's name that is no journal: the game is
# described as it is, the file left as it was, and one line says it is
# not the game's own journal.
printf 'not a journal of ours' >"$demo/.GAME1.SAV.journal"
cp "$demo/.GAME1.SAV.journal" "$CLI_DIR/journal"
expect 0 --report 1
grep -qx "varnok: GAME1.SAV: a journal beside it is not its own; described as it is on the disk" "$out/stderr" ||
  fail "a planted journal: $(cat "$out/stderr")"
cmp -s "$demo/.GAME1.SAV.journal" "$CLI_DIR/journal" || fail "the planted journal changed"
rm "$demo/.GAME1.SAV.journal"

# -- Commands that succeed write no file either.
before=$(files_now)
for cmd in "--report 1" "--report --raw 2" "--types --class archer" "--json 3" "--diff 1 2"; do
  # shellcheck disable=SC2086
  run $cmd
  [ "$status" -le 1 ] || fail "$cmd: status $status: $(cat "$out/stderr")"
done
[ "$(files_now)" = "$before" ] || fail "a command wrote a file: $(diff <(echo "$before") <(files_now) || true)"

# -- Writes to standard output that fail: status 2 and the cause, no crash.
for cmd in "--report 3" "--types" "--help"; do
  want=2
  [ "$cmd" = --help ] && want=1
  status=0
  # shellcheck disable=SC2086
  (cd "$demo" && "$CLI_DIR/bin/varnok" $cmd >/dev/full 2>"$out/stderr") || status=$?
  [ "$status" = "$want" ] || fail "$cmd to /dev/full: status $status"
  [ "$(cat "$out/stderr")" = "varnok: cannot write to standard output: No space left on device" ] ||
    fail "$cmd to /dev/full: '$(cat "$out/stderr")'"
done
# A reader that has gone before the first byte: EPIPE, never SIGPIPE.
python3 - "$CLI_DIR/bin/varnok" "$demo" "$out/stderr" <<'PY' || fail "to a closed pipe: $(cat "$out/stderr")"
import os, subprocess, sys
varnok, demo, errors = sys.argv[1:]
for args in (["--report", "3"], ["--types"]):
    read_end, write_end = os.pipe()
    os.close(read_end)
    with open(errors, "wb") as err:
        status = subprocess.call([varnok] + args, cwd=demo, stdout=write_end, stderr=err, stdin=subprocess.DEVNULL)
    os.close(write_end)
    text = open(errors).read()
    if status != 2 or text != "varnok: cannot write to standard output: Broken pipe\n":
        sys.exit("%s: status %d, %r" % (args, status, text))
PY
echo PASS
