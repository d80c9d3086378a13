#!/usr/bin/env bash
# The Changes window and undo: the gold, a unit's morale and a character's
# name are changed; Ctrl-D lists the three changes and the title's padding
# that every save clears; Esc closes it; two Ctrl-Z take back the name and
# the morale; the save then writes exactly what a save of the gold alone
# writes into a copy of the original.
. "$(dirname "$0")/lib.sh"

e2e_demo_game1
mkdir "$E2E_DIR/gold"
cp "$E2E_DIR/original.sav" "$E2E_DIR/gold/GAME1.SAV"

# set_gold: player 1's gold becomes 777 (the field is left with Tab).
set_gold() {
  e2e_keys M-1 C-y
  e2e_type 777
  e2e_keys Tab
}

save_and_exit() {
  e2e_keys C-s
  e2e_wait_box "Save $1?"
  e2e_keys Enter
  e2e_wait_box_gone "Save $1?"
  e2e_keys M-x
  e2e_expect_exit 0
  e2e_tmux kill-server
}

e2e_start 80 25 "$E2E_DIR/demo" 1
e2e_wait "Campaign: Thornveil"
set_gold
e2e_keys M-l C-y
e2e_type 5
e2e_keys Tab M-e
e2e_wait "Edit Characters"
e2e_type Zed
e2e_keys Enter
e2e_wait_gone "Edit Characters"
e2e_wait Changed
e2e_keys C-d
e2e_wait " Changes "
e2e_expect_on_screen "Player 1, unit 1 \"Aske's Wardens\":"
e2e_expect_on_screen "  Morale 60 → 5"
e2e_expect_on_screen "  Gold player 1 1250 → 777"
e2e_expect_on_screen "→ \"Zed\""
e2e_expect_on_screen "A save also writes:"
e2e_expect_on_screen "Title (bytes behind its end)"
e2e_keys Escape
e2e_wait_gone " Changes "
e2e_keys C-z C-z
e2e_wait "Morale  60"
save_and_exit "$game"

# The same game with the gold alone changed and saved.
e2e_start 80 25 "$E2E_DIR/gold" 1
e2e_wait "Campaign: Thornveil"
set_gold
save_and_exit "$E2E_DIR/gold/GAME1.SAV"

cmp -s "$E2E_DIR/original.sav" "$E2E_DIR/gold/GAME1.SAV" && fail "the gold was not saved"
cmp "$game" "$E2E_DIR/gold/GAME1.SAV" || fail "the save holds more than the gold's change"
echo PASS
