#!/usr/bin/env bash
# --json of every demo game, parsed back with Python's json, has every value
# equal to the game's own bytes (json_check.py locates them from the file
# format alone): the layout, the game-wide fields, the characters, the
# research funding and each roster with every unit field; texts through
# both their values, also for a name holding control bytes and a CP437
# letter, and for bytes left behind a name's terminator.
. "$(dirname "$0")/lib.sh"

cli_config "$demo/MAGEQUIP.DAT"
check() { python3 "$(dirname "$0")/json_check.py" "$@"; }

# GAME1.SAV: a 30x22 map and 12 auxiliary records; its first unit's name
# (bytes 19 to 50 of the record) becomes "A", ESC, a glyph byte, "é", "Z",
# then old bytes behind the terminator; the title the same way.
unit_table=$((139 + 19 * 660 + 2 + 30 * 12))
printf 'A\x1b\x01\x82Z\x00left behind' | dd of="$demo/GAME1.SAV" bs=1 seek=$((unit_table + 19)) conv=notrunc status=none
printf 'Thorn\x00veil' | dd of="$demo/GAME1.SAV" bs=1 seek=0 conv=notrunc status=none

for game in QUICKSAV.SAV GAME1.SAV GAME2.SAV GAME3.SAV GAME5.SAV; do
  expect 0 --json "$game"
  [ ! -s "$out/stderr" ] || fail "$game: $(cat "$out/stderr")"
  LC_ALL=C grep -q $'[\x80-\xff\x01-\x09\x0b-\x1f]' "$out/stdout" && fail "$game: a byte outside printable ASCII"
  check "$out/stdout" "$demo/$game" "$demo/MAGEQUIP.DAT" "$demo/$game" >/dev/null || fail "$game: the document differs"
done

# The names as the document gives them.
expect 0 --json 1
python3 - "$out/stdout" <<'PY' || fail "the texts of GAME1.SAV"
import json, sys
doc = json.load(open(sys.argv[1]))
unit = doc["players"][0]["units"][0]["fields"]["Name"]
assert unit["text"] == "A\u2190\u263a\u00e9Z", unit
assert unit["bytes"].startswith("41 1B 01 82 5A 00 6C 65 66 74"), unit
assert doc["game"]["Title"] == {"text": "Thorn", "bytes": doc["game"]["Title"]["bytes"]}, doc["game"]["Title"]
assert doc["game"]["Title"]["bytes"].startswith("54 68 6F 72 6E 00 76 65 69 6C"), doc["game"]["Title"]
PY
echo PASS
