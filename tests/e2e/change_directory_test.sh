#!/usr/bin/env bash
# Change directory into a folder whose name holds a blank: walked to in the
# tree (Enter there moves the tree, it does not close the dialog), then OK.
# The dialog opened again starts there, Open lists that folder with its
# game's title, and the open game still saves to the file it was opened
# from.
. "$(dirname "$0")/lib.sh"

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"
mkdir -p "$E2E_DIR/demo/My Games/old"
cp "$E2E_DIR/demo/GAME2.SAV" "$E2E_DIR/demo/My Games/GAME8.SAV"
e2e_start 80 25 "$E2E_DIR/demo" 1
e2e_wait GAME1.SAV

open_dialog() {
  e2e_keys M-f
  e2e_wait "hange directory"
  e2e_keys c
  e2e_wait "Change Directory"
}

open_dialog
e2e_expect_on_screen "$(e2e_tail "$E2E_DIR/demo")"
# The demo directory's one subdirectory is the tree's last line.
e2e_expect_on_screen $'\u2514\u2500\u2500My Games'
e2e_keys Tab Down Enter
e2e_wait $'\u2514\u2500\u252cMy Games'
e2e_expect_on_screen $'\u2514\u2500\u2500old'
e2e_expect_on_screen "demo/My Games"
e2e_keys M-o
e2e_wait_gone "Change Directory"

open_dialog
e2e_expect_on_screen "demo/My Games"
e2e_expect_on_screen $'\u2514\u2500\u252cMy Games'
e2e_keys Escape
e2e_wait_gone "Change Directory"

e2e_keys C-o
e2e_wait "Open Saved Game"
e2e_expect_on_screen "$(e2e_tail "$E2E_DIR/demo/My Games/*.SAV" 40)"
e2e_expect_on_screen "GAME8.SAV   Scenario: Salt Marsh"
e2e_expect_on_screen "old/"
e2e_expect_not_on_screen "GAME3.SAV"
e2e_keys Escape
e2e_wait_gone "Open Saved Game"

e2e_keys C-s
e2e_wait_box "Save $E2E_DIR/demo/GAME1.SAV?"
e2e_keys Escape
e2e_wait_box_gone "Save $E2E_DIR/demo/GAME1.SAV?"

e2e_keys M-x
e2e_expect_exit 0
echo PASS
