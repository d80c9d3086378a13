#!/usr/bin/env bash
# Started without an argument, the Open dialog comes up over the desktop
# with the focused game's title in its pane; the pane follows the arrows;
# typing GAME3 and Enter opens that game. Esc instead leaves no game open,
# and Ctrl-O brings the dialog back. Save as under a typed new name gives a
# copy of the game, which becomes the open file; the original is untouched.
. "$(dirname "$0")/lib.sh"

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"
demo="$E2E_DIR/demo"

# pane_shows TEXT: the pane's second row (screen row 20, from the frame
# on) is TEXT followed by blanks only.
pane_shows() { e2e_row 20 | grep -qE "║$(printf '%s' "$1" | sed 's/[.*]/\\&/g') *║"; }

e2e_start 80 25 "$demo"
e2e_wait "Open Saved Game"
e2e_expect_on_screen "$(e2e_tail "$demo/*.SAV" 40)"
pane_shows " GAME1.SAV   Campaign: Thornveil" || fail "pane row: $(e2e_row 20)"
e2e_keys Tab Down
e2e_wait "GAME2.SAV   "
pane_shows " GAME2.SAV   Scenario: Salt Marsh" || fail "pane row: $(e2e_row 20)"
e2e_keys Down
e2e_wait "GAME3.SAV   Campaign: The Long Dunes"
e2e_keys M-n
e2e_type GAME3
e2e_keys Enter
e2e_wait_gone "Open Saved Game"
e2e_wait "Campaign: The Long Dunes"
e2e_expect_on_screen "GAME3.SAV"
e2e_keys M-x
e2e_expect_exit 0
e2e_tmux kill-server

# Esc: no game open; Ctrl-O brings the dialog back.
e2e_start 80 25 "$demo"
e2e_wait "Open Saved Game"
e2e_keys Escape
e2e_wait_gone "Open Saved Game"
e2e_expect_not_on_screen "Campaign"
e2e_keys C-o
e2e_wait "Open Saved Game"
e2e_wait "GAME1.SAV   Campaign: Thornveil"
e2e_keys Escape
e2e_wait_gone "Open Saved Game"
e2e_keys M-x
e2e_expect_exit 0
e2e_tmux kill-server

# Save as a new name.
cp "$demo/GAME1.SAV" "$E2E_DIR/original.sav"
e2e_start 80 25 "$demo" 1
e2e_wait "Campaign: Thornveil"
e2e_keys M-f v
e2e_wait "Save File"
e2e_type NEWGAME
e2e_keys Enter
e2e_wait_gone "Save File"
e2e_wait "NEWGAME.SAV"
e2e_keys M-x
e2e_expect_exit 0
cmp -s "$demo/GAME1.SAV" "$E2E_DIR/original.sav" || fail "Save as changed the original"
[ "$(stat -c %s "$demo/NEWGAME.SAV")" = "$(stat -c %s "$E2E_DIR/original.sav")" ] || fail "the copy has another size"
# A write clears the title field's padding; nothing else differs.
while read -r offset _; do
  ((offset <= 29)) || fail "byte $offset of the copy differs"
done < <(cmp -l "$E2E_DIR/original.sav" "$demo/NEWGAME.SAV")
echo PASS
