/*
 * Describes where each field of a saved game lies and turns a field's raw bytes into a number or a
 * text. GameWideFields builds a new list per game, as positions depend on the game's blocks and,
 * for the funding, on the file's size, while UnitRecordFields returns one fixed list for every
 * record. FieldText takes its value from FieldNumber and then chooses the words for it, so the two
 * agree on how bytes are read.
 */
#include "gamedata/GameFields.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "gamedata/EquipmentTable.h"
#include "gamedata/LittleEndian.h"
#include "gamedata/NameField.h"

namespace gamedata {

namespace {

constexpr std::size_t kBrokenItem = 3;  // of StatusItemNames
constexpr std::int64_t kDifficultyShift = 2;  // item 0 is "-2"

// The composed names, made once and kept for the program's life.
struct TGameWideNames {
  std::array<std::string, kPlayerCount> CharacterNames;
  std::array<std::array<std::string, kAdvantageCount>, kPlayerCount> Advantages;
  std::array<std::string, kResearchFundingCount> Funding;
};

// Built on the first call. A TField holds only a string_view of its name, so these strings must
// neither move nor change afterwards.
const TGameWideNames& Names() {
  static const TGameWideNames names = [] {
    TGameWideNames n;
    for (int p = 0; p < kPlayerCount; ++p) {
      const std::string player = "Player " + std::to_string(p + 1);
      const auto pi = static_cast<std::size_t>(p);
      n.CharacterNames[pi] = player + " character name";
      for (std::size_t k = 0; k < kAdvantageCount; ++k)
        n.Advantages[pi][k] = player + " advantage " + std::string(AdvantageNames[k]);
    }
    // Row by row, so that a name's index is also its cell's index in the file, as GameWideFields
    // expects.
    for (std::size_t x = 0; x < kResearchRows; ++x)
      for (std::size_t y = 0; y < kResearchColumns; ++y)
        n.Funding[kResearchColumns * x + y] = "Research funding " + LabelText(ResearchRowLabels[x]) + "/" +
                                             std::string(ResearchColumnNames[y]);
    return n;
  }();
  return names;
}

TField Ranged(TField field, std::int64_t min, std::int64_t max) {
  field.HasRange = true;
  field.Min = min;
  field.Max = max;
  return field;
}

}  // namespace

// Ids are given out in the order of the calls below, so a new field put in the middle renumbers
// those behind it; Title and Turn must stay first to match kTitleFieldId and kTurnFieldId.
std::vector<TField> GameWideFields(const TSavedGame& game, std::uint64_t fileSize) {
  const TGameWideNames& names = Names();
  std::vector<TField> fields;
  fields.reserve(kGameWideFieldCount);
  std::uint16_t id = 0;
  const auto add = [&](std::string_view name, std::uint64_t pos, std::uint32_t size, TFieldShow show) {
    fields.push_back(TField{id++, name, pos, size, show});
  };
  const auto addRanged = [&](std::string_view name, std::uint64_t pos, std::uint32_t size, TFieldShow show,
                             std::int64_t min, std::int64_t max) {
    fields.push_back(Ranged(TField{id++, name, pos, size, show}, min, max));
  };
  add("Title", 0, kTitleSize, TFieldShow::Text);
  // The field takes 0 to the limit; a save writes 0 as 1, so 1 is always in range.
  addRanged("Turn", game.TurnBlockPos + kTurnOffset, 1, TFieldShow::Unsigned, 0,
            std::max<std::int64_t>(game.TurnLimit, 1));
  const std::uint64_t gold = std::uint64_t{game.GoldBlockPos} + kGoldOffset;
  addRanged("Gold player 1", gold, 4, TFieldShow::Signed, 0, kMaxGold);
  addRanged("Gold player 2", gold + 4, 4, TFieldShow::Signed, 0, kMaxGold);
  const std::uint64_t characters = game.CharacterBlockPos;
  for (std::size_t p = 0; p < kPlayerCount; ++p)
    add(names.CharacterNames[p], characters + kCharacterNameWidth * p, kCharacterNameWidth, TFieldShow::Text);
  add("Characters' bytes 60 to 63", characters + kCharacterBytesOffset, 4, TFieldShow::Bytes);
  // The two players' bytes alternate, so the players form the inner loop and positions rise: k = 3
  // for player 2 (p = 1) lies 2 * 3 + 1 = 7 bytes behind kAdvantagesOffset.
  for (std::size_t k = 0; k < kAdvantageCount; ++k)
    for (std::size_t p = 0; p < kPlayerCount; ++p)
      add(names.Advantages[p][k], characters + kAdvantagesOffset + 2 * k + p, 1, TFieldShow::Flag);
  for (std::size_t i = 0; i < kResearchFundingCount; ++i) {
    // In so short a file the unsigned subtraction below would wrap round. The number is still used
    // up, so that the difficulty fields keep theirs.
    if (fileSize < kResearchFundingBack) {
      ++id;
      continue;
    }
    addRanged(names.Funding[i], fileSize - kResearchFundingBack + 4 * i, 4, TFieldShow::Signed, 0, kMaxFunding);
  }
  for (const auto& [name, offset] : {std::pair{"Difficulty Level", kDifficultyLevelOffset},
                                     std::pair{"Difficulty Gold", kDifficultyGoldOffset}}) {
    if (!game.IsCampaign) {
      ++id;
      continue;
    }
    // The range is that of the shown value, not of the byte: bytes 0 to 4 show as -2 to 2.
    addRanged(name, characters + offset, 1, TFieldShow::Difficulty, -kDifficultyShift, 2);
  }
  // Only funding counted back from the end of a short file lies elsewhere.
  const auto byPos = [](const TField& a, const TField& b) { return a.Pos < b.Pos; };
  // After a sort, or with fields left out, a field's place in the list may differ from its Id:
  // code that pairs fields of two games must go by Id.
  if (!std::is_sorted(fields.begin(), fields.end(), byPos)) std::stable_sort(fields.begin(), fields.end(), byPos);
  return fields;
}

const std::vector<TField>& UnitRecordFields() {
  using S = TFieldShow;
  // The entries must cover the record without gaps: Status ends at byte 55, the next 17 bytes
  // reach 72, Moved 75 and the last two 77. DifferingFields in GameChanges.cpp would loop forever
  // on a difference in a byte that no entry holds.
  static const std::vector<TField> fields = [] {
    std::vector<TField> f = {
        Ranged({0, "Column", offsetof(TUnitRecord, Column), 2, S::Unsigned}, 0, 65535),
        Ranged({0, "Row", offsetof(TUnitRecord, Row), 2, S::Unsigned}, 0, 65535),
        {0, "Type", offsetof(TUnitRecord, TypeIndex), 2, S::Type},
        Ranged({0, "Experience", offsetof(TUnitRecord, Experience), 2, S::Unsigned}, 0, kMaxExperience),
        {0, "Kills", offsetof(TUnitRecord, Kills), 2, S::Unsigned},
        {0, "Bytes 10 to 13", offsetof(TUnitRecord, Unknown10), 4, S::Bytes},
        {0, "Name edited", offsetof(TUnitRecord, NameEdited), 1, S::Flag},
        {0, "Bytes 15 to 17", offsetof(TUnitRecord, Unknown15), 3, S::Bytes},
        {0, "Item", offsetof(TUnitRecord, MagicItem), 1, S::MagicItem},
        {0, "Name", offsetof(TUnitRecord, UnitName), sizeof(TUnitRecord::UnitName), S::Text},
        Ranged({0, "Morale", offsetof(TUnitRecord, Morale), 1, S::Unsigned}, 0, kMaxMorale),
        Ranged({0, "Dead", offsetof(TUnitRecord, Dead), 1, S::Unsigned}, 0, kMaxDead),
        Ranged({0, "Wounds/Damage", offsetof(TUnitRecord, Wounds), 1, S::Unsigned}, 0, kMaxWounds),
        {0, "Status", offsetof(TUnitRecord, Status), 1, S::Status},
        {0, "Bytes 55 to 71", offsetof(TUnitRecord, Unknown55), 17, S::Bytes},
        {0, "Moved", offsetof(TUnitRecord, MovedFlags), 3, S::Moved},
        {0, "Bytes 75 to 76", offsetof(TUnitRecord, Unknown75), 2, S::Bytes},
    };
    // Replaces the zeros above. Here Id and place in the list are the same, which AddUnitChanges
    // relies on when it indexes the list by field number.
    for (std::size_t i = 0; i < f.size(); ++i) f[i].Id = static_cast<std::uint16_t>(i);
    return f;
  }();
  return fields;
}

// Does not check record; record 2 starts 2 * 77 = 154 bytes into the table.
std::uint64_t UnitRecordPos(const TSavedGame& game, std::size_t record) {
  return std::uint64_t{game.UnitTablePos} + kUnitRecordSize * record;
}

// The empty string for an unknown index makes FieldText show the number instead.
std::string EquipmentTypeName(unsigned typeIndex) {
  return TypeRecord(typeIndex) != nullptr ? TypeNameText(typeIndex) : std::string();
}

std::string HexBytes(const std::uint8_t* bytes, std::size_t n) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(3 * n);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) text += ' ';
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xF];
  }
  return text;
}

// Values are not held to the field's range: a difficulty byte of 5 gives 3.
std::optional<std::int64_t> FieldNumber(const TField& field, const std::uint8_t* bytes) {
  switch (field.Show) {
    case TFieldShow::Text:
    case TFieldShow::Bytes: return std::nullopt;
    case TFieldShow::Signed: return ReadLE<std::int32_t>(bytes);
    case TFieldShow::Difficulty: return std::int64_t{bytes[0]} - kDifficultyShift;
    case TFieldShow::Moved: return bytes[2];
    case TFieldShow::Unsigned:
    case TFieldShow::Type: return field.Size == 2 ? ReadLE<std::uint16_t>(bytes) : bytes[0];
    case TFieldShow::Flag:
    case TFieldShow::Status:
    case TFieldShow::MagicItem: break;
  }
  return bytes[0];
}

// The 0 put in for Text and Bytes fields is not used, as their cases read the bytes themselves.
std::string FieldText(const TField& field, const std::uint8_t* bytes, const TTypeNames& typeNames) {
  const std::int64_t number = FieldNumber(field, bytes).value_or(0);
  switch (field.Show) {
    case TFieldShow::Text: return '"' + NameFieldToStr(bytes, field.Size) + '"';
    case TFieldShow::Bytes: return HexBytes(bytes, field.Size);
    case TFieldShow::Flag:
    case TFieldShow::Moved: return number != 0 ? "Yes" : "No";
    case TFieldShow::Status:
      // Broken is tested first because its status value is not its place in the names. A status of
      // 3 passes neither test and shows as "3".
      if (number == kStatusBroken) return std::string(StatusItemNames[kBrokenItem]);
      if (number < static_cast<std::int64_t>(kBrokenItem))
        return std::string(StatusItemNames[static_cast<std::size_t>(number)]);
      break;
    case TFieldShow::MagicItem:
      if (number < static_cast<std::int64_t>(MagicItemNames.size()))
        return std::string(MagicItemNames[static_cast<std::size_t>(number)]);
      break;
    case TFieldShow::Type:
      // An empty std::function would throw when called, so it counts as naming nothing.
      if (std::string name = typeNames ? typeNames(static_cast<unsigned>(number)) : ""; !name.empty()) return name;
      break;
    case TFieldShow::Unsigned:
    case TFieldShow::Signed:
    case TFieldShow::Difficulty: break;
  }
  // Reached by plain numbers and by values without a name.
  return std::to_string(number);
}

}  // namespace gamedata
