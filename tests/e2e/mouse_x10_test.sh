#!/usr/bin/env bash
# A click in the X10 form (ESC [ M and three raw bytes, as a terminal sends
# when it honours mouse mode 1000 but not 1006) is a click, never typed: with
# the unit's Name field focused, a press and a release on the dialog's blank
# background leave the name as it was, and a save and Alt+X leave the game
# as it was but for the title field's padding, which every write clears.
. "$(dirname "$0")/lib.sh"

e2e_demo_game1
e2e_start 80 25 "$E2E_DIR/demo" 1
e2e_wait "Name   Aske's Wardens"
e2e_keys M-n
e2e_settle
# Left button pressed, then released, at column 10, row 5 (counted from 0).
e2e_tmux send-keys -t e2e -H 1b 5b 4d 20 2b 26
e2e_tmux send-keys -t e2e -H 1b 5b 4d 23 2b 26
e2e_keys End
e2e_settle
e2e_row 8 | grep -q "Name   Aske's Wardens  " || fail "the click changed the name: $(e2e_row 8)"
e2e_keys Tab
e2e_save "$game"
e2e_keys M-x
e2e_expect_exit 0
while read -r offset; do
  ((offset < 29)) || fail "byte $offset of the game changed"
done < <(cmp -l "$E2E_DIR/original.sav" "$game" | awk '{ print $1 - 1 }')
echo PASS
