#!/usr/bin/env bash
# A spooler that keeps the report waiting: after half a second a box says
# "Printing to lp..." with Cancel; Esc ends the spooler with everything it
# started and says "Printing was cancelled."; keys typed during the wait are
# dropped, so the game stays unchanged. A signal that ends the program during
# the wait (SIGQUIT here) ends the spooler's process group too.
. "$(dirname "$0")/lib.sh"

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"
game="$E2E_DIR/demo/GAME2.SAV"
cp "$game" "$E2E_DIR/original.sav"

# A stand-in lp that never reads: it starts a sleep in its process group,
# notes the sleep's process id and waits for it.
mkdir "$E2E_DIR/spool"
printf '#!/bin/sh\nsleep 30 & echo $! >%q; wait\n' "$E2E_DIR/sleeper" >"$E2E_DIR/spool/lp"
chmod +x "$E2E_DIR/spool/lp"
export PATH="$E2E_DIR/spool:$PATH"

# sleeper_ended: the sleep the stand-in started has gone (or is a zombie).
sleeper_ended() {
  local pid state deadline=$((SECONDS + E2E_TIMEOUT))
  pid=$(cat "$E2E_DIR/sleeper")
  while state=$(ps -o stat= -p "$pid") && [ "${state:0:1}" != Z ]; do
    ((SECONDS < deadline)) || fail "the spooler's sleep outlived the wait"
    sleep 0.05
  done
}

print_and_wait() {
  rm -f "$E2E_DIR/sleeper"
  e2e_keys C-p
  e2e_wait "Output to"
  e2e_keys Enter
  e2e_wait "Printing to lp..."
  e2e_expect_on_screen "Cancel"
}

e2e_start 80 25 "$E2E_DIR/demo" 2
e2e_wait "Scenario: Salt Marsh"

# -- Esc cancels; what was typed meanwhile goes nowhere.
print_and_wait
e2e_type "xyz"
e2e_keys Escape
e2e_wait "Printing was cancelled."
sleeper_ended
e2e_keys Enter
e2e_wait_gone "Printing was cancelled."
e2e_expect_on_screen "Scenario: Salt Marsh"
e2e_expect_not_on_screen "xyz"

# -- A fatal signal during the wait ends the spooler too.
print_and_wait
kill -QUIT "$(e2e_pid)"
e2e_expect_exit 131
sleeper_ended
cmp -s "$game" "$E2E_DIR/original.sav" || fail "the game's file changed"
echo PASS
