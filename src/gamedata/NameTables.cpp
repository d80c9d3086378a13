/*
 * Turns numeric codes into display text and characters through constant tables, with the code
 * serving as the position in the table. The accessors share one pattern: an index inside the table
 * gives its entry and any other gives a placeholder, through NameOr for text and an inline test
 * for single characters. The views point into string literals, so they stay valid for the whole
 * run. The advantage, status and research tables have no accessor here, so code that indexes them
 * must keep in range itself.
 */
#include "gamedata/NameTables.h"

namespace gamedata {

const std::array<std::string_view, kClassCount> ClassNames = {
    "Heavy infantry", "Light infantry", "Skirmisher", "Archer",       "Cavalry",
    "Light cavalry",  "Sky hunter",     "Bombardier", "Siege engine", "Spellcaster"};
// Held as unsigned bytes because values such as 233 and 247 do not fit a signed char.
const std::array<std::uint8_t, kClassCount> ClassGlyphs = {2, 1, 233, 26, 37, 47, 247, 25, 11, 42};
const std::array<std::string_view, kClassCount> ClassCodes = {"HI", "LI", "SK", "AR", "CV",
                                                              "LC", "SH", "BO", "SE", "SC"};
const std::array<std::string_view, 4> RaceNames = {"Mortal", "Magical", "Beast", "Mech"};
const std::array<std::string_view, 5> MoveModeNames = {"Open", "Closed", "Cavalry", "Siege",
                                                       "Aerial"};
const std::array<std::string_view, 3> AlignmentNames = {"Good", "Evil", "Any"};
const std::array<char, 3> AttackMarks = {' ', '*', '#'};
// Entry 0 is an empty string and lies inside the table, so AbilityName(0) gives no text, not the
// placeholder. Entry 4 is itself "?", so that result does not prove a bad index.
const std::array<std::string_view, 14> AbilityNames = {
    "",       "Negates cavalry", "Vulnerable to mech", "Immune to magic",     "?",
    "Single entity", "Regenerates", "Heroic",          "Hero",                "Undead",
    "Battle lust",   "Vulnerable to magic", "Mystic",  "Berserker"};
const std::array<std::string_view, 20> SpellNames = {
    "",           "Death wounds", "Banshee",       "Fire storm", "Animate tree",
    "Raise dead", "Heal",         "Earthquake",    "Eagle eye",  "Invisibility",
    "Force march", "Armor",       "Dispel undead", "Berserk",    "Charm",
    "Restore morale", "Pathmastery", "Panic",      "Whirlwind",  "Bless"};
const std::array<std::string_view, 28> MagicItemNames = {
    "(None)",
    "Magical Sword",
    "Magical Axe",
    "Magical Shield",
    "Magical Armor",
    "Magical Bow",
    "Magical Crossbow",
    "Magical Sling",
    "Magical Staff Sling",
    "Magical Javelin",
    "Amulet of Resistance",
    "Cloak of Hiding",
    "Staff of Fireballs",
    "Wand of Fireballs",
    "Amulet of Protection",
    "Ring of Regeneration",
    "Sword of Death Wounds",
    "Stone of Eagle Eye",
    "Boots of Rapid Movement",
    "Storm Staff",
    "Amulet of Blessings",
    "Ring of Free Movement",
    "Staff of Winds",
    "Wand of Sickness",
    "Skull of Crang",
    "Staff of Confusion",
    "Staff of Fatigue",
    "Staff of Healing"};
// Runs parallel to MagicItemNames, so a change of order must be made in both: index 12 is "Staff
// of Fireballs" there and "SFi" here.
const std::array<std::string_view, 28> MagicItemCodes = {
    "---", "MSw", "MAx", "MSh", "MAr", "MBw", "MCb", "MSl", "MSS", "MJv",
    "AmR", "ClH", "SFi", "WaF", "AmP", "RiR", "SDW", "SEE", "BRM", "StS",
    "AmB", "RFM", "StW", "WaS", "SkC", "StC", "StF", "StH"};

const std::array<std::string_view, kAdvantageCount> AdvantageNames = {
    "Fame",     "Warlord",     "General",      "Charisma", "Healer", "Engineer",
    "Archmage", "Mech master", "Beast master", "Ranger",   "Dwarven"};
// The position is not the status value: "Broken" sits at 3 but stands for status 4, which used
// directly would run past the end.
const std::array<std::string_view, 4> StatusItemNames = {"Dead", "Reserve", "Deployed", "Broken"};
// Rows follow the order of ClassNames. The marked letters differ from row to row, so a new label
// needs a letter not yet taken.
const std::array<std::string_view, kResearchRows> ResearchRowLabels = {
    "~H~eavy infantry", "~L~ight infantry", "~S~kirmishers",  "~A~rchers",       "~C~avalry",
    "Li~g~ht cavalry",  "S~k~y Hunters",    "~B~ombardiers", "Siege ~E~ngines", "S~p~ellcasters"};
const std::array<std::string_view, kResearchColumns> ResearchColumnNames = {"Mortal", "Magic", "Beast", "Mech"};

namespace {

// Index is unsigned, so a negative value converted to it becomes huge and the single comparison
// also catches it.
template <typename Table>
std::string_view NameOr(const Table& table, unsigned index, std::string_view placeholder) {
  return index < table.size() ? table[index] : placeholder;
}

}  // namespace

std::string_view ClassName(unsigned index) { return NameOr(ClassNames, index, kPlaceholder); }
char ClassGlyph(unsigned index) {
  // Where char is signed, 233 comes out as -23; convert back to unsigned before comparing or
  // indexing with it.
  return index < ClassGlyphs.size() ? static_cast<char>(ClassGlyphs[index]) : kPlaceholderChar;
}
std::string_view ClassCode(unsigned index) { return NameOr(ClassCodes, index, "??"); }
std::string_view RaceName(unsigned index) { return NameOr(RaceNames, index, kPlaceholder); }
std::string_view MoveModeName(unsigned index) {
  return NameOr(MoveModeNames, index, kPlaceholder);
}
std::string_view AlignmentName(unsigned index) {
  return NameOr(AlignmentNames, index, kPlaceholder);
}
char AttackMark(unsigned index) {
  return index < AttackMarks.size() ? AttackMarks[index] : kPlaceholderChar;
}
std::string_view AbilityName(unsigned index) { return NameOr(AbilityNames, index, kPlaceholder); }
std::string_view SpellName(unsigned index) { return NameOr(SpellNames, index, kPlaceholder); }
std::string_view MagicItemName(unsigned index) {
  return NameOr(MagicItemNames, index, kPlaceholder);
}
std::string_view MagicItemCode(unsigned index) { return NameOr(MagicItemCodes, index, "???"); }

// Drops each "~" wherever it stands, paired or not, so "Li~g~ht cavalry" becomes "Light cavalry".
// The result is a new string that does not depend on label's storage.
std::string LabelText(std::string_view label) {
  std::string text;
  for (char c : label)
    if (c != '~') text += c;
  return text;
}

}  // namespace gamedata
