#!/usr/bin/env bash
# Ending the program by a signal: SIGHUP and SIGTERM with a changed game keep
# the changes in a new file beside the game (never over an existing one),
# say so on standard error and exit with 128 + the signal's number; with an
# unchanged game nothing is written; a spooler that is printing is ended
# with its process group, not waited for. Every other signal that ends a process
# by default leaves the terminal restored; SIGPIPE and SIGXFSZ are ignored. A terminal
# that closes without a signal counts as a hang-up.
. "$(dirname "$0")/lib.sh"

e2e_demo_game1

# Morale is byte 51 of a unit's record.
morale=$((unit_table + 51))

start() {
  e2e_start 80 25 "$E2E_DIR/demo" 1
  e2e_wait "Campaign: Thornveil"
}
# told TEXT: TEXT is on the screen, read across the rows it wraps over.
told() { e2e_screen | tr -d '\n' | grep -qF -- "$1" || fail "not told: $1"; }
edit_morale() {
  e2e_keys M-l
  e2e_type "$1"
  e2e_keys Tab
  e2e_settle
}

# -- SIGHUP with a changed game: GAME1.SAV.save holds the edit; status 129.
start
edit_morale 42
kill -HUP "$(e2e_pid)"
e2e_expect_exit 129
told "were written to $game.save"
e2e_tmux kill-server
cmp -s "$game" "$E2E_DIR/original.sav" || fail "the game itself was written"
[ "$(byte_at "$game.save" "$morale")" = 42 ] || fail "the rescue copy lacks the edit"
while read -r offset; do
  [ "$offset" = "$morale" ] && continue
  ((offset < 29)) && continue  # the title field's padding
  fail "byte $offset of the rescue copy differs from the game"
done < <(cmp -l "$E2E_DIR/original.sav" "$game.save" | awk '{ print $1 - 1 }')

# -- SIGTERM: the existing GAME1.SAV.save is left alone; status 143.
printf 'mine' >"$game.save"
start
edit_morale 43
kill -TERM "$(e2e_pid)"
e2e_expect_exit 143
told "were written to $game.save.1"
e2e_tmux kill-server
[ "$(cat "$game.save")" = mine ] || fail "an existing file was replaced"
[ "$(byte_at "$game.save.1" "$morale")" = 43 ] || fail "the second rescue copy lacks the edit"

# -- A terminal that closes without a hang-up signal (the program runs in a
# session of its own, so the pane it reads is not its controlling terminal):
# the end of its input counts as the terminal going away.
rm -f "$game".save*
E2E_SOCKET="gone"
e2e_tmux new-session -d -s e2e -x 80 -y 25 -c "$E2E_DIR/demo" \
  env TERM=screen-256color setsid -w sh -c '"$0" 1 2>"$1/err"; echo $? >"$1/rc.gone"' "$E2E_DIR/bin/varnok" "$E2E_DIR"
e2e_wait "Campaign: Thornveil"
edit_morale 44
e2e_tmux kill-server
for _ in $(seq 50); do [ -f "$E2E_DIR/rc.gone" ] && break; sleep 0.1; done
[ "$(cat "$E2E_DIR/rc.gone" 2>/dev/null)" = 129 ] || fail "the closed terminal did not end the program with 129"
grep -qF "were written to $game.save" "$E2E_DIR/err" || fail "the closed terminal's rescue was not told"
[ "$(byte_at "$game.save" "$morale")" = 44 ] || fail "the closed terminal's rescue copy lacks the edit"

# -- SIGTERM while the report goes to a spooler that sleeps: the program
# does not wait for it; the spooler is ended and the edit rescued at once.
rm -f "$game".save*
mkdir -p "$E2E_DIR/spool"
printf '#!/bin/sh\nsleep 60 & echo $! >"%s/sleeper"; wait\n' "$E2E_DIR" >"$E2E_DIR/spool/lp"
chmod +x "$E2E_DIR/spool/lp"
PATH="$E2E_DIR/spool:$PATH" start
edit_morale 45
e2e_keys C-p
e2e_wait "Output to"
e2e_keys Enter
e2e_wait_until "the spooler to start" test -s "$E2E_DIR/sleeper"
sent=$(date +%s%N)
kill -TERM "$(e2e_pid)"
e2e_wait_exit >/dev/null
took=$((($(date +%s%N) - sent) / 1000000))
((took < 2000)) || fail "the program took $took ms to end"
e2e_expect_exit 143
told "were written to $game.save"
e2e_tmux kill-server
[ "$(byte_at "$game.save" "$morale")" = 45 ] || fail "the rescue copy lacks the edit"
sleeper_state=$(ps -o stat= -p "$(cat "$E2E_DIR/sleeper")" || true)
[ -z "$sleeper_state" ] || [ "${sleeper_state:0:1}" = Z ] || fail "the spooler's child outlived the program"

# -- Unchanged: nothing written, the same status.
rm -f "$game".save*
start
kill -TERM "$(e2e_pid)"
e2e_expect_exit 143
e2e_tmux kill-server
compgen -G "$game.save*" >/dev/null && fail "an unchanged game was written"

# -- SIGPIPE and SIGXFSZ change nothing (a write they stand for fails and is
# told); the other signals end it with the terminal back.
start
kill -PIPE "$(e2e_pid)"
kill -XFSZ "$(e2e_pid)"
e2e_settle
[ ! -f "$E2E_DIR/rc" ] || fail "SIGPIPE or SIGXFSZ ended the program"
e2e_keys M-x
e2e_expect_exit 0
e2e_tmux kill-server
for sig in QUIT USR1 USR2 ALRM VTALRM XCPU PROF; do
  start
  kill -"$sig" "$(e2e_pid)"
  e2e_expect_exit $((128 + $(kill -l "$sig")))
  e2e_tmux kill-server
done
echo PASS
