#!/usr/bin/env bash
# varnok-keydump: --help says what it is and how to end it; its messages
# name it varnok-keydump. In a terminal it lists each key under its name;
# q twice in a row ends it with status 0, printing the list.
. "$(dirname "$0")/lib.sh"
keydump="$VARNOK_TOOLS/varnok-keydump"
out="$E2E_DIR/out"
mkdir -p "$out"

status=0
"$keydump" --help >"$out/help" 2>"$out/err" </dev/null || status=$?
[ "$status" = 0 ] || fail "--help: status $status"
[ "$(head -1 "$out/help")" = "Usage: varnok-keydump" ] || fail "--help: $(head -1 "$out/help")"
grep -qF "Press q twice in a row to end it" "$out/help" || fail "--help does not say how to end it"
grep -qF "Shows what Varnok receives from this terminal" "$out/help" || fail "--help does not say what it is"
[ ! -s "$out/err" ] || fail "--help wrote to standard error"

for args in "-x" "--help extra"; do
  status=0
  # shellcheck disable=SC2086
  "$keydump" $args >"$out/stdout" 2>"$out/err" </dev/null || status=$?
  [ "$status" = 1 ] || fail "$args: status $status"
  [ "$(head -1 "$out/err")" = "varnok-keydump: unknown argument '${args##* }'" ] || fail "$args: $(cat "$out/err")"
done
status=0
"$keydump" >"$out/stdout" 2>"$out/err" </dev/null || status=$?
[ "$status" = 1 ] || fail "without a terminal: status $status"
grep -q '^varnok-keydump: ' "$out/err" || fail "without a terminal: $(cat "$out/err")"

# The list goes to the terminal once the screen is put back.
e2e_tmux new-session -d -s e2e -x 80 -y 25 \
  env TERM=screen-256color sh -c '"$0"; echo "ended with $?"; exec sleep 600' "$keydump"
e2e_wait "varnok-keydump: press keys"
e2e_keys a
e2e_wait "0x1E61  'a'"
e2e_keys q F5
e2e_wait "F5"
e2e_keys q q
e2e_wait "ended with 0"
e2e_expect_not_on_screen "varnok-keydump: press keys"
e2e_expect_on_screen "0x1E61  'a'"
[ "$(e2e_screen | grep -c "'q'")" = 3 ] || fail "the list does not hold the three q"
echo PASS
