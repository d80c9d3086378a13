#!/usr/bin/env bash
# One Esc closes a menu dropped down with Alt+letter and gives the keys back
# to the editor: digits typed next go into the focused field, and Ctrl-S
# next saves. After F10 the first Esc leaves the bar open, the second
# closes it.
. "$(dirname "$0")/lib.sh"

e2e_demo_game1
# Player 1's first unit's morale: byte 51 of the first record.
morale_at=$((unit_table + 51))

e2e_start 80 25 "$E2E_DIR/demo" 1
e2e_wait "Campaign: Thornveil"
e2e_expect_on_screen "Morale  60"

# Digits after Alt+F Esc, and after Alt+H Esc.
e2e_keys M-l
e2e_keys M-f
e2e_wait "Browse unit types"
e2e_keys Escape
e2e_wait_gone "Browse unit types"
e2e_type 4
e2e_keys M-h
e2e_wait "About Varnok"
e2e_keys Escape
e2e_wait_gone "About Varnok"
e2e_type 2
e2e_keys Tab
e2e_wait "Morale  42"

# Ctrl-S after Alt+F Esc asks to save; OK writes.
e2e_keys M-f
e2e_wait "Browse unit types"
e2e_keys Escape
e2e_wait_gone "Browse unit types"
e2e_save "$game"
[ "$(byte_at "$game" "$morale_at")" = 42 ] || fail "the morale was not saved"

# F10: the first Esc closes the box and leaves the bar, the second the bar;
# only then does a digit reach the field.
e2e_keys M-l F10 Down
e2e_wait "Browse unit types"
e2e_keys Escape
e2e_wait_gone "Browse unit types"
e2e_type 7
e2e_settle
e2e_expect_on_screen "Morale  42"
e2e_keys Escape
e2e_settle
e2e_type 7
e2e_keys Tab
e2e_wait "Morale  7 "
e2e_keys M-x
e2e_wait_box "Save $game?"
e2e_keys M-n
e2e_expect_exit 0
echo PASS
