// Writes a demo installation into a directory: an equipment table of
// invented unit types covering every class, and saved games that use them.
//   mkdemo DIR
// DIR/MAGEQUIP.DAT, DIR/QUICKSAV.SAV (campaign), DIR/GAME1.SAV (campaign),
// DIR/GAME2.SAV (scenario), DIR/GAME3.SAV (campaign, larger map),
// DIR/GAME5.SAV (scenario), DIR/GAME7.SAV (play-by-mail). There is no
// GAME4.SAV, so a missing game can be shown too.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/Builder.h"

namespace {

using fixtures::GameSpec;
using fixtures::TypeSpec;
using fixtures::UnitSpec;

struct Kind {
  const char* name;
  std::uint8_t unitClass;
};

// Invented names; indexes into this list are the units' type numbers.
const Kind kKinds[] = {
    {"Brasshelm Wardens", 0},      {"Quillan Shieldwall", 0},     {"Oakhollow Levy", 1},
    {"Marsh Wickets", 1},          {"Dune Skitters", 2},          {"Thornveil Scouts", 2},
    {"Ashbow Fletchers", 3},       {"Greywillow Longbows", 3},    {"Iron Tusk Riders", 4},
    {"Corran Lancers", 4},         {"Mistmare Outriders", 5},     {"Saltwind Harriers", 5},
    {"Cinder Kites", 6},           {"Vellum Drakes", 6},          {"Pitchfire Gliders", 7},
    {"Stormcrow Bombers", 7},      {"Granite Hurler", 8},         {"Quarry Ram", 8},
    {"Ember Adept", 9},            {"Hollow Tide Chanter", 9},    {"Brightwater Lancers Old", 4},
    {"Brightwater Lancers New", 4}, {"tidewalkers", 1},           {"Zephyr Wisp", 6},
};

// Derives each figure from the row number n and the class, so every run gives the same table. Row
// 6, Ashbow Fletchers of class 3, gets cost 80 + 15 * 6 = 170, melee 3 + 30 % 14 = 5 and missile 8
// + 6 % 6 = 8.
std::vector<TypeSpec> DemoTypes() {
  std::vector<TypeSpec> types;
  unsigned n = 0;
  for (const Kind& k : kKinds) {
    TypeSpec t;
    t.name = k.name;
    t.unitClass = k.unitClass;
    t.cost = static_cast<std::uint16_t>(80 + 15 * n);
    t.melee = static_cast<std::uint16_t>(3 + (n * 5) % 14);
    t.meleeMark = static_cast<std::uint16_t>(n % 3);
    t.skirmish = static_cast<std::uint16_t>((n * 3) % 9);
    // Only classes 3 and 7 get a missile value, from 8 to 13; missileMark below follows it and is
    // 0 for the rest.
    t.missile = static_cast<std::uint16_t>(k.unitClass == 3 || k.unitClass == 7 ? 8 + n % 6 : 0);
    t.missileMark = static_cast<std::uint16_t>(t.missile ? 1 : 0);
    t.siege = static_cast<std::uint16_t>(k.unitClass == 8 ? 12 : n % 4);
    t.alignment = static_cast<std::uint16_t>(n % 3);
    t.life = static_cast<std::uint8_t>(k.unitClass == 9 ? 1 : 15);
    t.attacks = static_cast<std::uint8_t>(1 + n % 3);
    t.armor = static_cast<std::uint8_t>(2 + (n * 7) % 12);
    t.magicDefense = static_cast<std::uint8_t>(n % 8);
    t.movement = static_cast<std::uint8_t>(k.unitClass == 6 ? 7 : 3 + n % 4);
    t.searchRange = static_cast<std::uint8_t>(1 + n % 3);
    // Only class 9 has a spell, numbered from 1 to 19: row 18 gets 1 + 18 = 19, and row 19 wraps
    // round to 1.
    t.spell = static_cast<std::uint8_t>(k.unitClass == 9 ? 1 + n % 19 : 0);
    // Modes 4 and 3 are kept for classes 6 and 8; the others cycle through 0 to 2.
    t.moveMode = static_cast<std::uint8_t>(k.unitClass == 6 ? 4 : k.unitClass == 8 ? 3 : n % 3);
    t.ability1 = static_cast<std::uint8_t>(n % 14);
    t.ability2 = static_cast<std::uint8_t>(n % 5 == 0 ? 6 : 0);
    t.race = static_cast<std::uint8_t>(n % 4);
    t.grade = static_cast<std::uint8_t>(n % 5);
    types.push_back(t);
    ++n;
  }
  return types;
}

const char* const kUnitNames[] = {
    "Aske's Wardens", "The Quill Guard", "Oakhollow Fyrd", "Dunmere Skitters", "Red Fletch",
    "Tusk of Corran", "Mistmare Band", "Cinder Wing", "Pitch Crows", "Old Granite",
    "Lady Ember", "Hollow Choir", "Salt Riders", "Vellum Flight", "Thorn Eyes",
};
// Gloam Host stands first and last, so a side of nine units has two of the same name, in slots 0
// and 8. The divisors 15 and 9 in DemoUnits are the lengths of these two lists and must change
// with them.
const char* const kEnemyNames[] = {
    "Gloam Host", "Rust Legion", "Sorrow Pikes", "Blight Archers", "Char Riders",
    "Wither Kites", "Bone Engine", "The Pale Voice", "Gloam Host",
};

// The sides share one run of record numbers: p1 units take the even ones and p2 units the odd
// ones. With 12 and 8 units that is 0 to 22 and 1 to 15, so gaps remain where the sides differ in
// size.
std::vector<UnitSpec> DemoUnits(int p1, int p2) {
  std::vector<UnitSpec> units;
  const int count = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);
  for (int s = 0; s < p1; ++s) {
    UnitSpec u;
    u.record = 2 * s;
    u.name = kUnitNames[s % 15];
    // Steps of 5 through the 24 types repeat none within 24 units: slot 5 gets 25 % 24 = 1,
    // Quillan Shieldwall. Taking the remainder keeps the index inside the table.
    u.typeIndex = static_cast<std::uint16_t>((s * 5) % count);
    // One column per unit, starting at 3 here and at 20 for the other side, so no two units share
    // a place while p1 is at most 17.
    u.column = static_cast<std::uint16_t>(3 + s);
    u.row = static_cast<std::uint16_t>(4 + s % 6);
    u.experience = static_cast<std::uint16_t>(50 * s);
    u.kills = static_cast<std::uint16_t>(s % 4);
    u.magicItem = static_cast<std::uint8_t>(s % 3 == 0 ? 1 + s % 27 : 0);
    u.morale = static_cast<std::uint8_t>(60 + s * 3);
    u.wounds = static_cast<std::uint8_t>(s % 5);
    u.status = static_cast<std::uint8_t>(s % 4 == 3 ? 1 : 2);
    u.moved = static_cast<std::uint8_t>(s % 2);
    units.push_back(u);
  }
  for (int s = 0; s < p2; ++s) {
    UnitSpec u;
    u.record = 2 * s + 1;
    u.name = kEnemyNames[s % 9];
    u.typeIndex = static_cast<std::uint16_t>((s * 7 + 3) % count);
    u.column = static_cast<std::uint16_t>(20 + s);
    u.row = static_cast<std::uint16_t>(2 + s % 5);
    u.morale = 90;
    // Slot 4 alone gets status 0. Every game written below has at least six units on this side, so
    // each contains one.
    u.status = static_cast<std::uint8_t>(s == 4 ? 0 : 2);
    units.push_back(u);
  }
  return units;
}

GameSpec DemoGame(const std::string& title, bool campaign, int p1, int p2) {
  GameSpec g;
  g.title = title;
  g.campaign = campaign;
  g.mapDim1 = 30;
  g.mapDim2 = 22;
  g.auxCount = 12;
  g.currentTurn = 3;
  g.turnLimit = 18;
  g.slotsP1 = static_cast<std::uint8_t>(p1);
  g.slotsP2 = static_cast<std::uint8_t>(p2);
  // Clamped at 0 because the field is unsigned: without the test, 3 units would give -1 and wrap
  // to 65535. For 12 units it is 8.
  g.regularP1 = static_cast<std::uint16_t>(p1 > 4 ? p1 - 4 : 0);
  g.heroP1 = 2;
  g.regularP2 = static_cast<std::uint16_t>(p2);
  g.goldP1 = 1250;
  g.goldP2 = 800;
  for (std::size_t i = 0; i < g.researchGrades.size(); ++i)
    g.researchGrades[i] = static_cast<std::uint8_t>((i * 3) % 10);
  for (std::size_t i = 0; i < g.funding.size(); ++i)
    g.funding[i] = static_cast<std::int32_t>((i * 37) % 400);
  g.characterP1 = "Ostrelle Vane";
  g.characterP2 = "The Gloam King";
  g.advantages[0] = 1;
  g.advantages[7] = 1;
  g.units = DemoUnits(p1, p2);
  return g;
}

void Put(const std::filesystem::path& dir, const char* name, const fixtures::Bytes& bytes) {
  fixtures::WriteFileBytes((dir / name).string(), bytes);
  // Printed after the write, so a file whose write throws is not listed.
  std::printf("%s\n", (dir / name).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkdemo DIR\n");
    return 2;
  }
  try {
    const std::filesystem::path dir = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(dir);
    // The type numbers in the saved games index this table, and both come from kKinds, so table
    // and games must be written from the same list.
    Put(dir, "MAGEQUIP.DAT", fixtures::BuildEquipmentTable(DemoTypes(), 36));
    Put(dir, "QUICKSAV.SAV", fixtures::BuildGame(DemoGame("Quick: Fords of Aske", true, 12, 8)).bytes);
    Put(dir, "GAME1.SAV", fixtures::BuildGame(DemoGame("Campaign: Thornveil", true, 15, 9)).bytes);
    Put(dir, "GAME2.SAV", fixtures::BuildGame(DemoGame("Scenario: Salt Marsh", false, 8, 6)).bytes);
    GameSpec large = DemoGame("Campaign: The Long Dunes", true, 15, 9);
    // Only the map grows; the units keep the places DemoUnits gave them for the 30 by 22 map.
    large.mapDim1 = 90;
    large.mapDim2 = 70;
    Put(dir, "GAME3.SAV", fixtures::BuildGame(large).bytes);
    Put(dir, "GAME5.SAV", fixtures::BuildGame(DemoGame("Arena: Cinder Pit", false, 6, 6)).bytes);
    GameSpec mail = DemoGame("Mail: Gloam Crossing", true, 10, 9);
    mail.lengthDelta = 512;
    Put(dir, "GAME7.SAV", fixtures::BuildGame(mail).bytes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkdemo: %s\n", e.what());
    return 1;
  }
  return 0;
}
