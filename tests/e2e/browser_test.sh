#!/usr/bin/env bash
# The unit-types browser on a real terminal: Ctrl-B, a class and an order
# chosen with the cursor keys, Enter for the specifications, Next twice, Esc,
# a search for a piece of a name, Print to a file; then from the editor's
# Type button a search and Ins give the first unit another type, and the
# game is saved. The file differs from the original only in that unit's
# record and in the title field's padding, which every write clears.
. "$(dirname "$0")/lib.sh"

e2e_demo_game1

e2e_start 80 25 "$E2E_DIR/demo" 1
e2e_wait "Campaign: Thornveil"

# -- Browse from the menu: the cavalry by melee.
e2e_keys C-b
e2e_wait "Unit Types"
e2e_expect_on_screen "Marsh Wickets"
e2e_keys M-d Down Down Down Down Down
e2e_wait_gone "Marsh Wickets"
e2e_keys M-b Down
e2e_settle
# Melee: Iron Tusk Riders 15, Brightwater Lancers New 10, Corran Lancers 6, Old 5.
row_has() { e2e_row "$1" | grep -qF -- "$2" || fail "row $1 lacks '$2'"; }
row_has 3 "% Iron Tusk Riders"
row_has 4 "% Brightwater Lancers"
row_has 5 "% Corran Lancers"
row_has 6 "% Brightwater Lancers"
e2e_expect_not_on_screen "Ashbow Fletchers"

# -- The specifications of the first, two steps on, and back. (The name
# shows in 20 columns, the alignment beside it.)
e2e_keys M-c Home Enter
e2e_wait "Specifications"
e2e_expect_on_screen "Iron Tusk Riders    Any"
e2e_keys M-n M-n
e2e_wait "Corran Lancers      Good"
e2e_keys Escape
e2e_wait_gone "Specifications"

# -- Search for a piece of a name, which wraps to the first entry; the
# specifications show the type found.
e2e_keys M-s
e2e_wait "Search"
e2e_type "tUSk"
e2e_keys Enter
e2e_wait_gone "Find"
e2e_keys Enter
e2e_wait "Specifications"
e2e_expect_on_screen "Iron Tusk Riders    Any"
e2e_keys Escape
e2e_wait_gone "Specifications"

# -- Print the listed types to a file.
e2e_keys M-p
e2e_wait "Output to"
e2e_type "$E2E_DIR/types.txt"
e2e_keys Enter
e2e_wait_gone "Output to"
[ -f "$E2E_DIR/types.txt" ] || fail "no report written"
[ "$(sed -n 2p "$E2E_DIR/types.txt")" = $'Cavalry by Melee\r' ] || fail "report heading: $(sed -n 2p "$E2E_DIR/types.txt")"
[ "$(grep -c 'CV' "$E2E_DIR/types.txt")" = 4 ] || fail "the report does not list the four cavalry types"
grep -q '^Iron Tusk Riders   CV' "$E2E_DIR/types.txt" || fail "the first type is not Iron Tusk Riders"
e2e_keys Escape
e2e_wait_gone "Unit Types"

# -- From the editor: the first unit, Aske's Wardens (Brasshelm Wardens),
# gets Quillan Shieldwall; its name takes the new type's name.
e2e_keys M-y
e2e_wait "Unit Types"
e2e_expect_on_screen "Brasshelm Wardens"
e2e_expect_not_on_screen "Iron Tusk Riders"
e2e_expect_on_screen "Aske's Wardens"
e2e_keys M-s
e2e_wait "Find"
e2e_type quillan
e2e_keys Enter
e2e_wait_gone "Find"
e2e_keys IC
e2e_wait_gone "Unit Types"
e2e_wait "Name   Aske's Quillan Shieldwall"
e2e_expect_on_screen "Quillan Shieldwall"
e2e_save "$game"
e2e_keys M-x
e2e_expect_exit 0

[ "$(stat -c %s "$game")" = "$(stat -c %s "$E2E_DIR/original.sav")" ] || fail "the file changed its size"
[ "$(byte_at "$game" $((unit_table + 4)))" = 1 ] || fail "the type index was not written"
name=$(dd if="$game" bs=1 skip=$((unit_table + 19)) count=26 2>/dev/null | tr -d '\0')
[ "$name" = "Aske's Quillan Shieldwall" ] || fail "the unit's name is '$name'"
while read -r offset; do
  ((offset < 29)) && continue  # the title field's padding
  ((offset >= unit_table && offset < unit_table + 77)) && continue
  fail "byte $offset differs from the original"
done < <(cmp -l "$E2E_DIR/original.sav" "$game" | awk '{ print $1 - 1 }')
echo PASS
