#pragma once
// The fixed name tables through which equipment-record fields and a unit's
// magic item are shown. Indexes come from files and may be damaged, so the
// UI and the reports go through the accessors, which give the placeholder
// for an index outside its table instead of reading out of bounds.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gamedata {

// Shown for any index outside its table. Fixed-width codes repeat it to
// their width ("??", "???") so that report columns stay aligned.
inline constexpr char kPlaceholderChar = '?';
inline constexpr std::string_view kPlaceholder = "?";

inline constexpr int kClassCount = 10;
// Siege engines carry no magic item.
inline constexpr int kSiegeEngineClass = 8;

extern const std::array<std::string_view, kClassCount> ClassNames;
// Code page 437 character codes.
extern const std::array<std::uint8_t, kClassCount> ClassGlyphs;
extern const std::array<std::string_view, kClassCount> ClassCodes;
extern const std::array<std::string_view, 4> RaceNames;
extern const std::array<std::string_view, 5> MoveModeNames;
extern const std::array<std::string_view, 3> AlignmentNames;
extern const std::array<char, 3> AttackMarks;
extern const std::array<std::string_view, 14> AbilityNames;
extern const std::array<std::string_view, 20> SpellNames;
extern const std::array<std::string_view, 28> MagicItemNames;
extern const std::array<std::string_view, 28> MagicItemCodes;

// The Characters dialog's advantages, k = 0 to 10, as it labels them.
inline constexpr int kAdvantageCount = 11;
extern const std::array<std::string_view, kAdvantageCount> AdvantageNames;
// The editor's Status items: statuses 0, 1 and 2, then 4 (broken).
extern const std::array<std::string_view, 4> StatusItemNames;
// The Research Funding dialog's rows (unit classes, with their hot keys
// marked by "~") and columns (research categories).
inline constexpr int kResearchRows = 10;
inline constexpr int kResearchColumns = 4;
extern const std::array<std::string_view, kResearchRows> ResearchRowLabels;
extern const std::array<std::string_view, kResearchColumns> ResearchColumnNames;

std::string_view ClassName(unsigned index);
char ClassGlyph(unsigned index);
std::string_view ClassCode(unsigned index);
std::string_view RaceName(unsigned index);
std::string_view MoveModeName(unsigned index);
std::string_view AlignmentName(unsigned index);
char AttackMark(unsigned index);
std::string_view AbilityName(unsigned index);
std::string_view SpellName(unsigned index);
std::string_view MagicItemName(unsigned index);
std::string_view MagicItemCode(unsigned index);

// A label's text without its hot-key marks: "~H~eavy infantry" gives
// "Heavy infantry".
std::string LabelText(std::string_view label);

}  // namespace gamedata
