#!/usr/bin/env bash
# Signals that end the program leave the terminal as it was: SIGTERM and
# SIGHUP with the editor open or a message box waiting, SIGSEGV with a menu
# dropped down (the program then dies of that signal), and the rarer signals
# whose default action ends a process, real-time ones included. A real
# hang-up, the pane killed under the program, ends it too.
. "$(dirname "$0")/lib.sh"

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"

in_editor() {
  e2e_start 80 25 "$E2E_DIR/demo" 1
  e2e_wait "Campaign: Thornveil"
}
in_message_box() {
  e2e_start 80 25 "$E2E_DIR/demo" x
  e2e_wait "Usage: VARNOK n"
}
in_menu() {
  in_editor
  e2e_keys M-f
  e2e_wait "Browse unit types"
}

# signal, where the program is, the exit code ("-" where the code is not
# the point: the program ends its own way)
cases=(
  "TERM in_editor -"
  "TERM in_message_box -"
  "HUP in_editor -"
  "HUP in_menu -"
  "SEGV in_menu 139"
  "SEGV in_editor 139"
)
for c in "${cases[@]}"; do
  read -r signal state code <<<"$c"
  "$state"
  kill "-$signal" "$(e2e_pid)"
  if [ "$code" = - ]; then e2e_expect_restored; else e2e_expect_exit "$code"; fi
  e2e_tmux kill-server
done

for signal in PWR STKFLT IO SYS TRAP RTMIN RTMIN+1 RTMAX-1 RTMAX; do
  in_editor
  kill "-$signal" "$(e2e_pid)"
  e2e_expect_exit $((128 + $(kill -l "$signal")))
  e2e_tmux kill-server
done

# The terminal goes away: nothing is left to restore, but the program must
# notice and end rather than linger.
in_editor
pid=$(e2e_pid)
e2e_tmux kill-pane -t e2e
deadline=$((SECONDS + E2E_TIMEOUT))
while state=$(ps -o stat= -p "$pid") && [ "${state:0:1}" != Z ]; do
  ((SECONDS < deadline)) || { echo "FAIL: the program outlived its terminal" >&2; exit 1; }
  sleep 0.05
done
echo PASS
