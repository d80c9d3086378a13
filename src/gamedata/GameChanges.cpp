#include "gamedata/GameChanges.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "gamedata/GameLayout.h"
#include "gamedata/NameField.h"

namespace gamedata {

namespace {

bool Inside(const std::vector<std::uint8_t>& bytes, std::uint64_t pos, std::uint64_t size) {
  return pos <= bytes.size() && size <= bytes.size() - pos;
}

// Fields are a few bytes long: a plain loop beats a call of memcmp.
bool Equal(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// "600 is outside 0 to 599" for each shown number outside the field's range.
std::string RangeNote(const TField& field, const std::uint8_t* a, const std::uint8_t* b) {
  if (!field.HasRange) return {};
  std::vector<std::string> outside;
  for (const std::uint8_t* bytes : {a, b}) {
    const std::optional<std::int64_t> n = FieldNumber(field, bytes);
    if (n && (*n < field.Min || *n > field.Max)) outside.push_back(std::to_string(*n));
  }
  if (outside.empty()) return {};
  const std::string range = " outside " + std::to_string(field.Min) + " to " + std::to_string(field.Max);
  if (outside.size() == 1) return outside[0] + " is" + range;
  return outside[0] + " and " + outside[1] + " are" + range;
}

TFieldChange MakeChange(const TField& field, std::uint64_t pos, const std::uint8_t* a, const std::uint8_t* b,
                        const TTypeNames& typeNames) {
  TFieldChange c;
  c.Pos = pos;
  c.Size = field.Size;
  c.Field = field.Name;
  c.Old = FieldText(field, a, typeNames);
  c.New = FieldText(field, b, typeNames);
  if (c.Old == c.New) {
    // Only bytes the value does not show differ: show those.
    std::size_t first = 0;
    std::size_t last = field.Size;
    if (field.Show == TFieldShow::Text) {
      c.Field += " (bytes behind its end)";
      while (a[first] == b[first]) ++first;
      while (a[last - 1] == b[last - 1]) --last;
    }
    c.Old = HexBytes(a + first, last - first);
    c.New = HexBytes(b + first, last - first);
  }
  c.Note = RangeNote(field, a, b);
  return c;
}

// What a save makes of the title a: zeros behind the first 28 characters
// and their NUL.
bool SaveMadeTitle(const std::uint8_t* a, const std::uint8_t* b) {
  std::uint8_t written[kTitleSize] = {};
  StrToNameField(NameFieldToStr(a, kTitleSize).substr(0, kMaxNameLength), written, kTitleSize);
  return std::memcmp(written, b, kTitleSize) == 0;
}

bool SaveMade(const TField& field, const std::uint8_t* a, const std::uint8_t* b) {
  if (field.Id == kTitleFieldId) return SaveMadeTitle(a, b);
  return field.Id == kTurnFieldId && a[0] == 0 && b[0] == 1;
}

// Each record's place in its player's roster, or -1.
std::array<int, kUnitCount> RosterPlaces(const TSavedGame& game) {
  std::array<int, kUnitCount> places;
  places.fill(-1);
  for (std::size_t p = 0; p < kPlayerCount; ++p) {
    const std::size_t n = std::min(game.Rosters[p].size(), kRosterSlotCount);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t record = game.RosterSlots[p][i] / kUnitRecordSize;
      if (record < kUnitCount && record % kPlayerCount == p) places[record] = static_cast<int>(i);
    }
  }
  return places;
}

std::string UnitWhere(std::size_t record, int place, const TSavedGame& game) {
  const auto player = static_cast<int>(record % kPlayerCount);
  std::string where;
  where.reserve(48);
  where.append("Player ").append(std::to_string(player + 1));
  if (place < 0) return where.append(", slot ").append(std::to_string(record / kPlayerCount + 1));
  where.append(", unit ").append(std::to_string(place + 1)).append(" \"");
  return where.append(game.Rosters[player][static_cast<std::size_t>(place)]).append("\"");
}

// For each byte of a unit record, the number of the field that holds it.
const std::array<std::uint8_t, kUnitRecordSize>& FieldOfByte() {
  static const std::array<std::uint8_t, kUnitRecordSize> of = [] {
    std::array<std::uint8_t, kUnitRecordSize> o{};
    for (const TField& f : UnitRecordFields())
      for (std::size_t i = f.Pos; i < f.Pos + f.Size; ++i) o[i] = static_cast<std::uint8_t>(f.Id);
    return o;
  }();
  return of;
}

// The fields of two records that differ, as bits by field number: eight
// bytes compared at a time, and only the bytes that differ looked up.
std::uint32_t DifferingFields(const std::uint8_t* a, const std::uint8_t* b) {
  static_assert(sizeof(std::uint32_t) * 8 >= 17, "a bit for every field of the record");
  constexpr std::size_t kWords = kUnitRecordSize / 8;
  constexpr std::size_t kTail = kUnitRecordSize % 8;
  const auto& of = FieldOfByte();
  std::uint32_t fields = 0;
  const auto mark = [&](std::size_t at, std::uint64_t d) {
    for (; d != 0; d &= d - 1) fields |= 1u << of[at + static_cast<std::size_t>(std::countr_zero(d)) / 8];
  };
  // Fixed sizes, so that each copy is one load.
  for (std::size_t w = 0; w < kWords; ++w) {
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, a + 8 * w, 8);
    std::memcpy(&y, b + 8 * w, 8);
    mark(8 * w, x ^ y);
  }
  std::uint64_t x = 0;
  std::uint64_t y = 0;
  std::memcpy(&x, a + 8 * kWords, kTail);
  std::memcpy(&y, b + 8 * kWords, kTail);
  mark(8 * kWords, x ^ y);
  return fields;
}

void AddUnitChanges(const TGameImage& from, const TGameImage& to, const TTypeNames& typeNames,
                    std::vector<TFieldChange>& changes) {
  const std::uint64_t tableA = from.Game->UnitTablePos;
  const std::uint64_t tableB = to.Game->UnitTablePos;
  if (!Inside(*from.Bytes, tableA, kUnitTableSize) || !Inside(*to.Bytes, tableB, kUnitTableSize)) return;
  const std::uint8_t* a = from.Bytes->data() + tableA;
  const std::uint8_t* b = to.Bytes->data() + tableB;
  // The fields that differ first, so that the list grows once.
  std::array<std::uint32_t, kUnitCount> differs{};
  std::size_t count = 0;
  for (std::size_t r = 0; r < kUnitCount; ++r) {
    const std::uint8_t* x = a + kUnitRecordSize * r;
    const std::uint8_t* y = b + kUnitRecordSize * r;
    differs[r] = std::memcmp(x, y, kUnitRecordSize) == 0 ? 0 : DifferingFields(x, y);
    count += static_cast<std::size_t>(std::popcount(differs[r]));
  }
  if (count == 0) return;
  changes.reserve(changes.size() + count);
  const std::array<int, kUnitCount> placesA = RosterPlaces(*from.Game);
  const std::array<int, kUnitCount> placesB = RosterPlaces(*to.Game);
  const std::vector<TField>& fields = UnitRecordFields();
  for (std::size_t r = 0; r < kUnitCount; ++r, a += kUnitRecordSize, b += kUnitRecordSize) {
    if (differs[r] == 0) continue;
    // The roster as it is now names the unit; one the second game no
    // longer lists goes by the first game's roster.
    const bool listedNow = placesB[r] >= 0;
    const int place = listedNow ? placesB[r] : placesA[r];
    const std::size_t first = changes.size();
    for (std::uint32_t m = differs[r]; m != 0; m &= m - 1) {
      const TField& field = fields[static_cast<std::size_t>(std::countr_zero(m))];
      TFieldChange& c = changes.emplace_back(
          MakeChange(field, tableA + kUnitRecordSize * r + field.Pos, a + field.Pos, b + field.Pos, typeNames));
      c.Player = static_cast<int>(r % kPlayerCount);
      c.RosterIndex = place;
      c.Record = static_cast<int>(r);
    }
    std::string where = UnitWhere(r, place, listedNow ? *to.Game : *from.Game);
    for (std::size_t i = first + 1; i < changes.size(); ++i) changes[i].Where = where;
    changes[first].Where = std::move(where);
  }
}

std::size_t DifferingBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
  if (n == 0 || std::memcmp(a, b, n) == 0) return 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i < n; ++i) count += a[i] != b[i] ? 1 : 0;
  return count;
}

// The bytes that differ outside the ranges from's description covers.
std::size_t OtherBytes(const TGameImage& from, const TGameImage& to) {
  const TSavedGame& game = *from.Game;
  const std::vector<std::uint8_t>& a = *from.Bytes;
  const std::vector<std::uint8_t>& b = *to.Bytes;
  std::vector<TByteRange> covered = WriteRanges(game.UnitTablePos, game.TurnBlockPos, game.GoldBlockPos,
                                                game.CharacterBlockPos, a.size(), game.IsCampaign);
  std::sort(covered.begin(), covered.end(), [](const TByteRange& x, const TByteRange& y) { return x.Begin < y.Begin; });
  const std::uint64_t n = std::min(a.size(), b.size());
  std::size_t count = std::max(a.size(), b.size()) - n;
  std::uint64_t pos = 0;
  for (const TByteRange& r : covered) {
    const std::uint64_t begin = std::min(r.Begin, n);
    if (begin > pos) count += DifferingBytes(a.data() + pos, b.data() + pos, begin - pos);
    pos = std::max(pos, std::min(r.End, n));
  }
  count += DifferingBytes(a.data() + pos, b.data() + pos, n - pos);
  return count;
}

}  // namespace

TGameChanges GameChanges(const TGameImage& from, const TGameImage& to, const TTypeNames& typeNames) {
  TGameChanges result;
  const std::vector<TField> fieldsA = GameWideFields(*from.Game, from.Bytes->size());
  const std::vector<TField> fieldsB = GameWideFields(*to.Game, to.Bytes->size());
  std::array<const TField*, kGameWideFieldCount> byId{};
  for (const TField& f : fieldsB) byId[f.Id] = &f;
  // Game-wide fields before the unit table (the title), the units, then
  // the rest: file order, as no field lies inside the unit table.
  const auto addGameWide = [&](bool beforeUnits) {
    for (const TField& f : fieldsA) {
      if ((f.Pos < from.Game->UnitTablePos) != beforeUnits) continue;
      const TField* g = byId[f.Id];
      if (g == nullptr || !Inside(*from.Bytes, f.Pos, f.Size) || !Inside(*to.Bytes, g->Pos, g->Size)) continue;
      const std::uint8_t* a = from.Bytes->data() + f.Pos;
      const std::uint8_t* b = to.Bytes->data() + g->Pos;
      if (Equal(a, b, f.Size)) continue;
      TFieldChange c = MakeChange(f, f.Pos, a, b, typeNames);
      c.Where = "Game";
      (SaveMade(f, a, b) ? result.SaveMade : result.Changes).push_back(std::move(c));
    }
  };
  addGameWide(true);
  AddUnitChanges(from, to, typeNames, result.Changes);
  addGameWide(false);
  result.OtherBytes = OtherBytes(from, to);
  return result;
}

bool HasChanges(const TGameImage& from, const TGameImage& to) {
  const std::vector<TField> fieldsA = GameWideFields(*from.Game, from.Bytes->size());
  const std::vector<TField> fieldsB = GameWideFields(*to.Game, to.Bytes->size());
  std::array<const TField*, kGameWideFieldCount> byId{};
  for (const TField& f : fieldsB) byId[f.Id] = &f;
  for (const TField& f : fieldsA) {
    const TField* g = byId[f.Id];
    if (g == nullptr || !Inside(*from.Bytes, f.Pos, f.Size) || !Inside(*to.Bytes, g->Pos, g->Size)) continue;
    const std::uint8_t* a = from.Bytes->data() + f.Pos;
    const std::uint8_t* b = to.Bytes->data() + g->Pos;
    if (!Equal(a, b, f.Size) && !SaveMade(f, a, b)) return true;
  }
  // Every byte of a unit record belongs to a field, and none is save-made.
  const std::uint64_t tableA = from.Game->UnitTablePos;
  const std::uint64_t tableB = to.Game->UnitTablePos;
  return Inside(*from.Bytes, tableA, kUnitTableSize) && Inside(*to.Bytes, tableB, kUnitTableSize) &&
         std::memcmp(from.Bytes->data() + tableA, to.Bytes->data() + tableB, kUnitTableSize) != 0;
}

std::string ChangeText(const TFieldChange& change) {
  std::string text = change.Field + ' ' + change.Old + ' ' + kChangeArrow + ' ' + change.New;
  if (!change.Note.empty()) text += " (" + change.Note + ')';
  return text;
}

std::string ChangeLine(const TFieldChange& change) { return change.Where + ": " + ChangeText(change); }

}  // namespace gamedata
