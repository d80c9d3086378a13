#!/usr/bin/env bash
# Editing and saving a game opened by number: player 2's second unit gets a
# new morale, Ctrl-S and Enter save it, and Alt+X then ends without a
# question. The file differs from the original only in that morale byte and
# in the title field's padding, which every write clears. Then the question
# on leaving a changed game: Cancel keeps the program running and the game
# changed, No ends without writing, Yes writes and ends, Yes with an invalid
# field shows its message and keeps the program running; Ctrl-S with an
# invalid field shows the message and asks nothing.
. "$(dirname "$0")/lib.sh"

e2e_demo_game1

# Morale is byte 51 of a unit's record.
morale_at() { echo $((unit_table + 77 * $1 + 51)); }

# differing_offsets A B: the 0-based offsets where the files differ.
differing_offsets() { cmp -l "$1" "$2" | awk '{ print $1 - 1 }'; }

start() {
  e2e_start 80 25 "$E2E_DIR/demo" 1
  e2e_wait GAME1.SAV
  e2e_wait "Campaign: Thornveil"
}

# -- Edit player 2's second unit, save with Ctrl-S, leave without a question.
start
e2e_keys M-s Right
e2e_wait "Gloam Host"
e2e_keys M-u Down
e2e_wait "Name   Rust Legion"
e2e_keys M-l
e2e_type 42
e2e_keys Tab
e2e_save "$game"
e2e_keys M-x
e2e_expect_exit 0
e2e_tmux kill-server

[ "$(stat -c %s "$game")" = "$(stat -c %s "$E2E_DIR/original.sav")" ] || fail "the file changed its size"
[ "$(byte_at "$game" "$(morale_at 3)")" = 42 ] || fail "morale of Rust Legion not written"
while read -r offset; do
  [ "$offset" = "$(morale_at 3)" ] && continue
  ((offset < 29)) && continue  # the title field's padding
  fail "byte $offset differs from the original"
done < <(differing_offsets "$E2E_DIR/original.sav" "$game")
cp "$game" "$E2E_DIR/saved.sav"

# -- A change, then Alt+X: Cancel keeps running and changed, No ends unwritten.
start
e2e_keys M-l
e2e_type 43
e2e_keys Tab M-x
e2e_wait_box "Save $game?"
e2e_keys Escape
e2e_wait_box_gone "Save $game?"
e2e_expect_on_screen "Campaign: Thornveil"
e2e_keys M-x
e2e_wait_box "Save $game?"
e2e_keys M-n
e2e_expect_exit 0
e2e_tmux kill-server
cmp -s "$game" "$E2E_DIR/saved.sav" || fail "No wrote the game"

# -- Yes writes and ends.
start
e2e_keys M-l
e2e_type 44
e2e_keys Tab M-x
e2e_wait_box "Save $game?"
e2e_keys y
e2e_expect_exit 0
e2e_tmux kill-server
[ "$(byte_at "$game" "$(morale_at 0)")" = 44 ] || fail "Yes did not write the morale"
cp "$game" "$E2E_DIR/saved.sav"

# -- Yes with an invalid field: the field's message, the program runs on.
start
e2e_keys M-l
e2e_type 200
e2e_keys M-x
# Leaving commits the unit's fields, which shows the field's message first.
e2e_wait "Value not within range 0 to 100."
e2e_keys Enter
e2e_wait_box "Save $game?"
e2e_keys y
e2e_wait "Value not within range 0 to 100."
e2e_keys Enter
e2e_wait_gone "Value not within range"
e2e_expect_on_screen "Campaign: Thornveil"
[ ! -f "$E2E_DIR/rc" ] || fail "the program ended"
cmp -s "$game" "$E2E_DIR/saved.sav" || fail "an invalid field was written"

# -- Ctrl-S with the invalid field: the message and no question.
e2e_keys C-s
e2e_wait "Value not within range 0 to 100."
e2e_keys Enter
e2e_wait_gone "Value not within range"
e2e_settle
e2e_not_box_shows "Save $game?" || fail "asked: Save $game?"
e2e_type 50
e2e_keys Tab M-x
e2e_wait_box "Save $game?"
e2e_keys M-n
e2e_expect_exit 0
cmp -s "$game" "$E2E_DIR/saved.sav" || fail "No wrote the game"
echo PASS
