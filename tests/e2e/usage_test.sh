#!/usr/bin/env bash
# The argument x shows the usage box with both lines centred; after OK the
# program runs with no game open and Alt+X ends it with exit code 0.
. "$(dirname "$0")/lib.sh"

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
