#!/usr/bin/env bash
# The text forms for tools: every line ended by LF alone, no form feed, the
# game's bytes through the CP437 table into UTF-8 (control bytes as their
# glyphs), the file's path as the host spells it; --raw keeps the bytes.
# --types as text is one page: the column titles once, however many types.
. "$(dirname "$0")/lib.sh"

cli_config "$demo/MAGEQUIP.DAT"
# The title of GAME2.SAV (its first 29 bytes) made of CP437 letters, a
# control byte and a line-drawing character: "Ç☺─é♪ Marsh" as UTF-8.
printf '\x80\x01\xc4\x82\x0d Marsh\x00' | dd of="$demo/GAME2.SAV" bs=1 seek=0 conv=notrunc status=none
mkdir "$demo/Sävegames"
cp "$demo/GAME2.SAV" "$demo/Sävegames/GAME2.SAV"

expect 0 --report Sävegames/GAME2.SAV
[ "$(sed -n 1p "$out/stdout")" = "$demo/Sävegames/GAME2.SAV" ] || fail "path: $(sed -n 1p "$out/stdout")"
[ "$(sed -n 2p "$out/stdout")" = "Ç☺─é♪ Marsh" ] || fail "title: $(sed -n 2p "$out/stdout")"
[ "$(sed -n 4p "$out/stdout")" = "Turn 3 of 18" ] || fail "turn: $(sed -n 4p "$out/stdout")"
! grep -q $'[\r\f]' "$out/stdout" || fail "a CR or form feed in the text form"
[ "$(tail -c 1 "$out/stdout" | od -An -c | tr -d ' ')" = '\n' ] || fail "the text form does not end with LF"

expect 0 --report --raw 2
[ "$(sed -n 2p "$out/stdout" | od -An -tx1 | tr -s ' ')" = " 80 01 c4 82 0d 20 4d 61 72 73 68 0d 0a" ] ||
  fail "raw title: $(sed -n 2p "$out/stdout" | od -An -tx1)"
[ "$(tail -c 1 "$out/stdout" | od -An -tx1 | tr -d ' ')" = 0c ] || fail "the raw report does not end with a form feed"

# A table of 120 types: printed, three pages; as text, one.
python3 - "$demo/BIG.DAT" <<'PY'
import struct, sys
with open(sys.argv[1], "wb") as f:
    f.write(b"\x00\x00")
    for n in range(120):
        name = ("Type %03d" % n).encode().ljust(30, b"\x00")
        f.write(bytes(30) + bytes([n % 10]) + name + bytes(13))
PY
expect 0 --types --raw --table "$demo/BIG.DAT"
[ "$(grep -c "Description/Class" "$out/stdout")" = 3 ] || fail "raw: not three headings"
[ "$(grep -c $'^\f\r$' "$out/stdout")" = 3 ] || fail "raw: not three form-feed lines"
expect 0 --types --table "$demo/BIG.DAT"
[ "$(grep -c "Description/Class" "$out/stdout")" = 1 ] || fail "text: not one heading"
[ "$(wc -l <"$out/stdout")" = 125 ] || fail "text: $(wc -l <"$out/stdout") lines, not 3 + 2 + 120"
! grep -q $'[\r\f]' "$out/stdout" || fail "a CR or form feed in the types' text form"
echo PASS
