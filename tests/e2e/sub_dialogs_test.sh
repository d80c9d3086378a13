#!/usr/bin/env bash
# The editor's three sub-dialogs on a campaign game: player 1's character
# gets a new name and one more advantage, Cavalry's mortal research a new
# amount and the first unit a new magic item; Ctrl-S and Enter save, and
# Alt+X then ends without a question. The file differs from the original only
# inside the character block, the research funding and that unit's record
# (and in the title field's padding, which every write clears), each holding
# the new values.
. "$(dirname "$0")/lib.sh"

e2e_demo_game1

# GAME1.SAV ends where its layout does: the character block lies 512 bytes
# before the funding, which starts 810 bytes before the end.
size=$(stat -c %s "$game")
funding=$((size - 810))
characters=$((funding - 512))

int32_at() { od -An -td4 -j "$2" -N4 "$1" | tr -d ' '; }
text_at() { dd if="$1" bs=1 skip="$2" count="$3" status=none; }
differing_offsets() { cmp -l "$1" "$2" | awk '{ print $1 - 1 }'; }

e2e_start 80 25 "$E2E_DIR/demo" 1
e2e_wait "Campaign: Thornveil"

# Characters: a new name for player 1 and Warlord ticked.
e2e_keys M-e
e2e_wait "Edit Characters"
e2e_wait "Ostrelle Vane"
e2e_type "Mirela Dawn"
e2e_keys M-a Down Space
e2e_wait "[X] Warlord"
e2e_keys Enter
e2e_wait_gone "Edit Characters"

# Research: 250 for Cavalry, Mortal.
e2e_keys M-r
e2e_wait "Research Funding"
e2e_keys M-c
e2e_type 250
e2e_keys Enter
e2e_wait_gone "Research Funding"

# The first unit, Aske's Wardens, carries the Magical Sword; it gets the
# Staff of Healing, the 22nd name of the list.
e2e_expect_on_screen "Magical Sword"
e2e_keys M-i
e2e_wait "Magic Items"
for _ in $(seq 21); do e2e_keys Down; done
e2e_keys Enter
e2e_wait_gone "Magic Items"
e2e_wait "Staff of Healing"

e2e_save "$game"
e2e_keys M-x
e2e_expect_exit 0

[ "$(stat -c %s "$game")" = "$size" ] || fail "the file changed its size"
[ "$(text_at "$game" "$characters" 12 | od -An -c | tr -s ' ')" = " M i r e l a D a w n \\0" ] ||
  fail "player 1's name not written"
[ "$(byte_at "$game" $((characters + 64 + 2)))" = 1 ] || fail "Warlord not written for player 1"
[ "$(int32_at "$game" $((funding + 4 * 16)))" = 250 ] || fail "Cavalry's funding not written"
[ "$(byte_at "$game" $((unit_table + 18)))" = 27 ] || fail "the Staff of Healing not written"
while read -r offset; do
  ((offset < 29)) && continue                                       # the title field's padding
  ((offset >= characters && offset < characters + 86)) && continue  # the character block
  ((offset >= funding && offset < funding + 160)) && continue       # the research funding
  ((offset >= unit_table && offset < unit_table + 77)) && continue  # the first unit's record
  fail "byte $offset differs from the original"
done < <(differing_offsets "$E2E_DIR/original.sav" "$game")
# Each changed area holds the change and nothing else.
[ "$(differing_offsets "$E2E_DIR/original.sav" "$game" | awk -v c="$characters" '$1 >= c && $1 < c + 86' | wc -l)" -le 13 ] ||
  fail "more of the character block changed than the name and one advantage"
[ "$(differing_offsets "$E2E_DIR/original.sav" "$game" | awk -v u="$unit_table" '$1 >= u && $1 < u + 77')" = $((unit_table + 18)) ] ||
  fail "more of the unit's record changed than its item"
echo PASS
