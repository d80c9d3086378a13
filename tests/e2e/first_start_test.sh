#!/usr/bin/env bash
# A first start without VARNOK.CFG shows the location dialog; a directory
# without the table is refused, the demo's directory is taken (typed from the
# home directory), VARNOK.CFG is written as one CR LF line into the user's
# configuration directory, not beside the program, and a second start goes
# straight on to the Open dialog. Cancelling the dialog ends the program with
# exit code 0.
. "$(dirname "$0")/lib.sh"

export HOME="$E2E_DIR"
e2e_demo
e2e_start 80 25 "$E2E_DIR/demo"
e2e_wait "Locate Equipment Table"
e2e_expect_on_screen "Enter the path where MAGEQUIP.DAT can be found."

e2e_type "$E2E_DIR"
e2e_keys Enter
e2e_wait "Cannot open"
e2e_box_shows "$E2E_DIR/MAGEQUIP.DAT." || fail "the box does not name $E2E_DIR/MAGEQUIP.DAT"
e2e_keys Enter
e2e_wait_gone "Cannot open"
e2e_expect_on_screen "Locate Equipment Table"

e2e_keys C-y
e2e_type "~/demo"
e2e_keys Enter
e2e_wait_gone "Locate Equipment Table"
e2e_wait "Open Saved Game"
e2e_keys Escape
e2e_wait_gone "Open Saved Game"
config="$XDG_CONFIG_HOME/varnok/VARNOK.CFG"
printf '%s\r\n' "$E2E_DIR/demo/MAGEQUIP.DAT" | cmp -s - "$config" || fail "VARNOK.CFG holds '$(cat -v "$config")'"
[ ! -e "$E2E_DIR/bin/VARNOK.CFG" ] || fail "VARNOK.CFG was created beside the program"
e2e_keys M-x
e2e_expect_exit 0
e2e_tmux kill-server

e2e_start 80 25 "$E2E_DIR/demo"
e2e_wait "Open Saved Game"
e2e_expect_not_on_screen "Locate Equipment Table"
e2e_keys Escape
e2e_wait_gone "Open Saved Game"
e2e_keys M-x
e2e_expect_exit 0
e2e_tmux kill-server

# A table that moved: the dialog again; Cancel ends the program at once.
printf '%s\r\n' "$E2E_DIR/gone/MAGEQUIP.DAT" >"$config"
e2e_start 80 25 "$E2E_DIR/demo"
e2e_wait "Locate Equipment Table"
e2e_keys Escape
e2e_expect_exit 0
echo PASS
