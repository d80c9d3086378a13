#!/usr/bin/env python3
"""Reads the document of varnok --json back with Python's json and checks
every value against the saved game's own bytes, located here from the file
format alone, and its equipment table:
    json_check.py DOCUMENT GAME MAGEQUIP.DAT FULLPATH
Exits with 1 and the first difference when one is found."""
import json
import struct
import sys

# The PC's glyphs of the control bytes; the rest of code page 437 is
# Python's own table.
GLYPHS = ("\u0020\u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B\u263C"
          "\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC")
ADVANTAGES = ["Fame", "Warlord", "General", "Charisma", "Healer", "Engineer", "Archmage", "Mech master",
              "Beast master", "Ranger", "Dwarven"]
UNIT_FIELDS = ["Column", "Row", "Type", "Experience", "Kills", "Bytes 10 to 13", "Name edited", "Bytes 15 to 17",
               "Item", "Name", "Morale", "Dead", "Wounds/Damage", "Status", "Bytes 55 to 71", "Moved",
               "Bytes 75 to 76"]


def screen_text(raw):
    return "".join(GLYPHS[b] if b < 0x20 else "\u2302" if b == 0x7F else bytes([b]).decode("cp437") for b in raw)


def name_field(raw):
    end = raw.find(b"\0")
    return raw if end < 0 else raw[:end]


def text_value(raw):
    return {"text": screen_text(name_field(raw)), "bytes": " ".join("%02X" % b for b in raw)}


def hex_bytes(raw):
    return " ".join("%02X" % b for b in raw)


def u16(data, pos):
    return struct.unpack_from("<H", data, pos)[0]


def i32(data, pos):
    return struct.unpack_from("<i", data, pos)[0]


class Check:
    def __init__(self):
        self.count = 0

    def equal(self, what, got, want):
        self.count += 1
        if got != want:
            sys.exit("%s: the document has %r, the game %r" % (what, got, want))


def main():
    document_path, game_path, table_path, full_path = sys.argv[1:]
    with open(document_path, encoding="ascii") as f:  # every character outside ASCII escaped
        doc = json.load(f)
    data = open(game_path, "rb").read()
    table = open(table_path, "rb").read()
    size = len(data)
    c = Check()

    cells = u16(data, 31) * u16(data, 33)
    aux_pos = 139 + 19 * cells
    unit_table = aux_pos + 2 + 30 * u16(data, aux_pos)
    turn_block = unit_table + 15400
    gold_block = turn_block + 2 * cells + 14
    characters = gold_block + 934
    campaign = any(data[size - 650:size - 610])
    c.equal("file", doc["file"], full_path)
    c.equal("size", doc["size"], size)
    c.equal("layout", doc["layout"], {"unitTable": unit_table, "turnBlock": turn_block, "goldBlock": gold_block,
                                      "characterBlock": characters, "expectedEnd": characters + 1322})
    c.equal("campaign", doc["campaign"], campaign)

    game = {"Title": text_value(data[0:29]), "Turn": data[turn_block], "Gold player 1": i32(data, gold_block),
            "Gold player 2": i32(data, gold_block + 4), "Characters' bytes 60 to 63": hex_bytes(
                data[characters + 60:characters + 64])}
    if campaign:
        game["Difficulty Level"] = data[characters + 733] - 2
        game["Difficulty Gold"] = data[characters + 738] - 2
    game["Turn limit"] = data[size - 1031]
    c.equal("game", doc["game"], game)

    for p in range(2):
        ch = doc["characters"][p]
        c.equal("character %d" % p, ch["player"], p + 1)
        c.equal("character %d name" % p, ch["name"], text_value(data[characters + 30 * p:characters + 30 * p + 30]))
        c.equal("character %d advantages" % p, ch["advantages"],
                {a: data[characters + 64 + 2 * k + p] for k, a in enumerate(ADVANTAGES)})

    rows = list(doc["research"].items())
    c.equal("research classes", len(rows), 10)
    for x, (unit_class, categories) in enumerate(rows):
        c.equal("research categories of " + unit_class, list(categories), ["Mortal", "Magic", "Beast", "Mech"])
        for y, value in enumerate(categories.values()):
            c.equal("research %s %d" % (unit_class, y), value, i32(data, size - 810 + 4 * (4 * x + y)))

    type_count = min((len(table) - 2) // 74, 1000)
    slots = [data[turn_block + 3], data[turn_block + 4]]
    regular = [u16(data, size - 1759), u16(data, size - 1757)]
    heroes = [u16(data, size - 1755), u16(data, size - 1753)]
    for p in range(2):
        units = []
        first_hero = first_volunteer = None
        for r in range(p, 200, 2):
            s = r // 2
            record = data[unit_table + 77 * r:unit_table + 77 * r + 77]
            if not name_field(record[19:51]) or s >= slots[p]:
                continue
            if s == regular[p]:
                first_hero = len(units)
            if s == regular[p] + heroes[p]:
                first_volunteer = len(units)
            units.append((s, r, record))
        got = doc["players"][p]
        c.equal("player %d" % p, got["player"], p + 1)
        c.equal("player %d roster" % p, len(got["units"]), len(units))
        for i, ((s, r, record), unit) in enumerate(zip(units, got["units"])):
            where = "player %d unit %d" % (p + 1, i)
            category = ("volunteer" if first_volunteer is not None and i >= first_volunteer else
                        "hero" if first_hero is not None and i >= first_hero else "regular")
            c.equal(where + " slot", unit["slot"], s)
            c.equal(where + " record", unit["record"], r)
            c.equal(where + " category", unit["category"], category)
            type_index = u16(record, 4)
            fields = {"Column": u16(record, 0), "Row": u16(record, 2), "Type": type_index,
                      "Experience": u16(record, 6), "Kills": u16(record, 8), "Bytes 10 to 13": hex_bytes(record[10:14]),
                      "Name edited": record[14], "Bytes 15 to 17": hex_bytes(record[15:18]), "Item": record[18],
                      "Name": text_value(record[19:51]), "Morale": record[51], "Dead": record[52],
                      "Wounds/Damage": record[53], "Status": record[54], "Bytes 55 to 71": hex_bytes(record[55:72]),
                      "Moved": record[74], "Bytes 75 to 76": hex_bytes(record[75:77])}
            c.equal(where + " field names", list(unit["fields"]), UNIT_FIELDS)
            c.equal(where + " fields", unit["fields"], fields)
            type_name = None
            if type_index < type_count:
                type_name = screen_text(name_field(table[2 + 74 * type_index + 31:2 + 74 * type_index + 61])) or None
            c.equal(where + " type", unit["type"], {"number": type_index, "name": type_name})
            c.equal(where + " item number", unit["item"]["number"], record[18])
            c.equal(where + " item name given", unit["item"]["name"] is not None, record[18] < 28)
    print("%d values equal" % c.count)


main()
