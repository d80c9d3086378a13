#!/usr/bin/env bash
# --diff on games the editor itself changed: a unit's morale and player 1's
# gold edited and saved give one line each, in file order, as the Changes
# window words them, and status 1 (the title's padding, which every save
# clears, shows as a change of the bytes behind its end: both files are
# compared as they are); the same file twice gives nothing and status 0;
# a byte outside the fields gives "1 other bytes differ" and status 0; two
# games of different layouts compare at their own positions; a refused or
# missing game gives status 2.
. "$(dirname "$0")/lib.sh"

e2e_demo_game1
cp "$game" "$E2E_DIR/before.sav"
diff_of() { # expected-status old new: sets $lines to the output
  local status=0
  lines=$(cd "$E2E_DIR/demo" && "$E2E_DIR/bin/varnok" --diff "$2" "$3" </dev/null 2>"$E2E_DIR/stderr") || status=$?
  [ "$status" = "$1" ] || fail "--diff $2 $3: status $status, expected $1: $(cat "$E2E_DIR/stderr")"
}

# -- The editor's own edits: the first unit's morale, then player 1's gold.
e2e_start 80 25 "$E2E_DIR/demo" 1
e2e_wait "Campaign: Thornveil"
e2e_keys M-l
e2e_type 80
e2e_keys Tab M-1
e2e_type 4321
e2e_keys Tab
e2e_save "$game"
e2e_keys M-x
e2e_expect_exit 0

expect_lines() { # the lines expected, one argument each
  local want
  want=$(printf '%s\n' "$@")
  [ "$lines" = "$want" ] || fail "got:"$'\n'"$lines"$'\n'"expected:"$'\n'"$want"
}
diff_of 1 ../before.sav GAME1.SAV
expect_lines \
  "Game: Title (bytes behind its end) 09 A0 37 CE 65 FC 93 2A C1 → 00 00 00 00 00 00 00 00 00" \
  "Player 1, unit 1 \"Aske's Wardens\": Morale 60 → 80" \
  "Game: Gold player 1 1250 → 4321"
# The other way round, the arrows turn.
diff_of 1 GAME1.SAV ../before.sav
expect_lines \
  "Game: Title (bytes behind its end) 00 00 00 00 00 00 00 00 00 → 09 A0 37 CE 65 FC 93 2A C1" \
  "Player 1, unit 1 \"Aske's Wardens\": Morale 80 → 60" \
  "Game: Gold player 1 4321 → 1250"
# The same game twice, also by number and path.
diff_of 0 1 GAME1.SAV
expect_lines ""

# -- A byte no field holds (the header's bytes 29 and 30).
cp "$game" "$E2E_DIR/other.sav"
printf '\xee' | dd of="$E2E_DIR/other.sav" bs=1 seek=29 conv=notrunc status=none
diff_of 0 GAME1.SAV ../other.sav
expect_lines "1 other bytes differ"

# -- Games of other layouts (GAME3.SAV has a larger map) each at their own
# positions: the titles differ, and so does much else.
diff_of 1 1 3
[ "$(head -1 <<<"$lines")" = 'Game: Title "Campaign: Thornveil" → "Campaign: The Long Dunes"' ] ||
  fail "GAME1.SAV against GAME3.SAV: $(head -1 <<<"$lines")"
grep -qx '[0-9]* other bytes differ' <<<"$(tail -1 <<<"$lines")" || fail "no count of other bytes: $(tail -1 <<<"$lines")"

# -- Trouble is status 2, whichever game it is, and nothing on standard output.
for pair in "7 1" "1 7" "1 4"; do
  # shellcheck disable=SC2086
  diff_of 2 $pair
  [ -z "$lines" ] || fail "--diff $pair wrote: $lines"
done
echo PASS
