#include "gamedata/GameChanges.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gamedata/ChangeContext.h"
#include "gamedata/GameLayout.h"
#include "gamedata/NameField.h"

namespace gamedata {

namespace {

using TPositions = std::array<std::uint64_t, kGameWideFieldCount>;
constexpr std::uint64_t kAbsent = std::numeric_limits<std::uint64_t>::max();

bool Inside(const std::vector<std::uint8_t>& bytes, std::uint64_t pos, std::uint64_t size) {
  return pos <= bytes.size() && size <= bytes.size() - pos;
}

// Fields are a few bytes long: a plain loop beats a call of memcmp.
bool Equal(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Where each field of fields lies in bytes, by field number; kAbsent for
// one not among them or that does not lie wholly inside bytes.
TPositions Positions(const std::vector<TField>& fields, const std::vector<std::uint8_t>& bytes) {
  TPositions pos;
  pos.fill(kAbsent);
  for (const TField& f : fields)
    if (Inside(bytes, f.Pos, f.Size)) pos[f.Id] = f.Pos;
  return pos;
}

// Where the game-wide fields of to lie. Two images of one game and one
// size (the editor's) have the same fields as from's.
TPositions GameWidePositions(const std::vector<TField>& fromFields, const TGameImage& from, const TGameImage& to) {
  if (from.Game == to.Game && from.Bytes->size() == to.Bytes->size()) return Positions(fromFields, *to.Bytes);
  return Positions(GameWideFields(*to.Game, to.Bytes->size()), *to.Bytes);
}

// Calls differ(i) for each field fields[i] of from whose bytes differ from
// those of the same field in to (at toPos), in the fields' order. Fields
// that lie end to end in both files are compared as one run first, and
// field by field only when the run differs.
template <class F>
void ForDifferingGameWide(const std::vector<TField>& fields, const TGameImage& from, const TPositions& toPos,
                          const TGameImage& to, F differ) {
  const std::uint8_t* a = from.Bytes->data();
  const std::uint8_t* b = to.Bytes->data();
  const auto present = [&](const TField& f) { return toPos[f.Id] != kAbsent && Inside(*from.Bytes, f.Pos, f.Size); };
  for (std::size_t i = 0; i < fields.size();) {
    if (!present(fields[i])) {
      ++i;
      continue;
    }
    const std::uint64_t posA = fields[i].Pos;
    const std::uint64_t posB = toPos[fields[i].Id];
    std::uint64_t size = fields[i].Size;
    std::size_t end = i + 1;
    for (; end < fields.size() && present(fields[end]) && fields[end].Pos == posA + size &&
           toPos[fields[end].Id] == posB + size;
         ++end)
      size += fields[end].Size;
    if (std::memcmp(a + posA, b + posB, size) != 0)
      for (std::size_t k = i; k < end; ++k)
        if (!Equal(a + fields[k].Pos, b + toPos[fields[k].Id], fields[k].Size)) differ(k);
    i = end;
  }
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

// The bytes of two unit records that differ, as bits: byte i in Low's bit
// i, byte 64 + i in High's bit i.
struct TByteMask {
  std::uint64_t Low = 0;
  std::uint64_t High = 0;
};
static_assert(kUnitRecordSize > 64 && kUnitRecordSize <= 80, "a record's bytes in Low and 16 bits of High");

TByteMask DifferingBytes(const std::uint8_t* a, const std::uint8_t* b) {
#if defined(__SSE2__)
  // Sixteen bytes at a time: four blocks, then the record's last sixteen
  // bytes less the first three, which the fourth block holds.
  const auto block = [](const std::uint8_t* x, const std::uint8_t* y) -> std::uint64_t {
    __m128i u;
    __m128i v;
    std::memcpy(&u, x, sizeof u);
    std::memcpy(&v, y, sizeof v);
    return ~static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(u, v))) & 0xFFFFu;
  };
  constexpr std::size_t kLast = kUnitRecordSize - 16;
  return {block(a, b) | block(a + 16, b + 16) << 16 | block(a + 32, b + 32) << 32 | block(a + 48, b + 48) << 48,
          block(a + kLast, b + kLast) >> (64 - kLast)};
#else
  TByteMask m;
  for (std::size_t i = 0; i < 64; ++i) m.Low |= std::uint64_t{a[i] != b[i]} << i;
  for (std::size_t i = 64; i < kUnitRecordSize; ++i) m.High |= std::uint64_t{a[i] != b[i]} << (i - 64);
  return m;
#endif
}

// The unit record's fields by its bytes: the number of the field that
// holds each byte, and for each field the bytes from its end on.
struct TRecordFields {
  std::array<std::uint8_t, kUnitRecordSize> FieldOf{};
  std::array<TByteMask, 32> After{};
};

const TRecordFields& RecordFields() {
  static const TRecordFields table = [] {
    TRecordFields t;
    for (const TField& f : UnitRecordFields()) {
      const std::size_t end = f.Pos + f.Size;
      for (std::size_t i = f.Pos; i < end; ++i) t.FieldOf[i] = static_cast<std::uint8_t>(f.Id);
      t.After[f.Id] = {end >= 64 ? 0 : ~std::uint64_t{0} << end, end <= 64 ? ~std::uint64_t{0} : ~std::uint64_t{0} << (end - 64)};
    }
    return t;
  }();
  return table;
}

// The fields of two records that differ, as bits by field number: the
// records compared whole, then each differing field looked up once.
std::uint32_t DifferingFields(const std::uint8_t* a, const std::uint8_t* b, const TRecordFields& record) {
  static_assert(sizeof(std::uint32_t) * 8 >= 17, "a bit for every field of the record");
  TByteMask m = DifferingBytes(a, b);
  std::uint32_t fields = 0;
  while (m.Low != 0) {
    const std::uint8_t f = record.FieldOf[static_cast<std::size_t>(std::countr_zero(m.Low))];
    fields |= 1u << f;
    m.Low &= record.After[f].Low;
    m.High &= record.After[f].High;
  }
  while (m.High != 0) {
    const std::uint8_t f = record.FieldOf[64 + static_cast<std::size_t>(std::countr_zero(m.High))];
    fields |= 1u << f;
    m.High &= record.After[f].High;
  }
  return fields;
}

// The differing fields of each record of the unit tables, as bits by field
// number, and their count.
std::size_t DifferingUnitFields(const TGameImage& from, const TGameImage& to,
                                std::array<std::uint32_t, kUnitCount>& differs) {
  const std::uint64_t tableA = from.Game->UnitTablePos;
  const std::uint64_t tableB = to.Game->UnitTablePos;
  if (!Inside(*from.Bytes, tableA, kUnitTableSize) || !Inside(*to.Bytes, tableB, kUnitTableSize)) return 0;
  const std::uint8_t* a = from.Bytes->data() + tableA;
  const std::uint8_t* b = to.Bytes->data() + tableB;
  if (std::memcmp(a, b, kUnitTableSize) == 0) return 0;
  const TRecordFields& record = RecordFields();
  std::size_t count = 0;
  for (std::size_t r = 0; r < kUnitCount; ++r) {
    differs[r] = DifferingFields(a + kUnitRecordSize * r, b + kUnitRecordSize * r, record);
    // A loop of one round a field: std::popcount is a library call on a
    // processor without its instruction.
    for (std::uint32_t m = differs[r]; m != 0; m &= m - 1) ++count;
  }
  return count;
}

void AddUnitChanges(const std::array<std::uint32_t, kUnitCount>& differs, TChangeContext& context,
                    std::vector<TFieldChange>& changes) {
  const std::array<int, kUnitCount> placesA = RosterPlaces(*context.From.Game);
  const std::array<int, kUnitCount> placesB =
      context.To.Game == context.From.Game ? placesA : RosterPlaces(*context.To.Game);
  const std::vector<TField>& fields = UnitRecordFields();
  const std::uint64_t table = context.From.Game->UnitTablePos;
  for (std::size_t r = 0; r < kUnitCount; ++r) {
    if (differs[r] == 0) continue;
    // The roster as it is now names the unit; one the second game no
    // longer lists goes by the first game's roster.
    const bool listedNow = placesB[r] >= 0;
    context.NamedByTo[r] = listedNow;
    const int place = listedNow ? placesB[r] : placesA[r];
    for (std::uint32_t m = differs[r]; m != 0; m &= m - 1) {
      const TField& field = fields[static_cast<std::size_t>(std::countr_zero(m))];
      changes.push_back({.Pos = table + kUnitRecordSize * r + field.Pos,
                         .Description = &field,
                         .Context = &context,
                         .Size = field.Size,
                         .Player = static_cast<int>(r % kPlayerCount),
                         .RosterIndex = place,
                         .Record = static_cast<int>(r)});
    }
  }
}

}  // namespace

TGameChanges GameChanges(const TGameImage& from, const TGameImage& to, const TTypeNames& typeNames) {
  auto context = std::make_shared<TChangeContext>();
  context->From = from;
  context->To = to;
  context->TypeNames = typeNames;
  context->GameWide = GameWideFields(*from.Game, from.Bytes->size());
  context->ToPos = GameWidePositions(context->GameWide, from, to);
  const std::vector<TField>& fields = context->GameWide;
  static_assert(kGameWideFieldCount <= 256, "a field's place in a byte");
  std::array<std::uint8_t, kGameWideFieldCount> differing;
  std::size_t wide = 0;
  ForDifferingGameWide(fields, from, context->ToPos, to,
                       [&](std::size_t i) { differing[wide++] = static_cast<std::uint8_t>(i); });
  std::array<std::uint32_t, kUnitCount> differs;
  const std::size_t units = DifferingUnitFields(from, to, differs);

  TGameChanges result;
  result.Changes.reserve(wide + units);
  // Game-wide fields before the unit table (the title), the units, then
  // the rest: file order, as no field lies inside the unit table.
  const auto addGameWide = [&](bool beforeUnits) {
    for (std::size_t k = 0; k < wide; ++k) {
      const TField& f = fields[differing[k]];
      if ((f.Pos < from.Game->UnitTablePos) != beforeUnits) continue;
      const bool saveMade = SaveMade(f, from.Bytes->data() + f.Pos, to.Bytes->data() + context->ToPos[f.Id]);
      (saveMade ? result.SaveMade : result.Changes).push_back(
          {.Pos = f.Pos, .Description = &f, .Context = context.get(), .Size = f.Size});
    }
  };
  addGameWide(true);
  if (units > 0) AddUnitChanges(differs, *context, result.Changes);
  addGameWide(false);
  result.Context = std::move(context);
  return result;
}

bool HasChanges(const TGameImage& from, const TGameImage& to) {
  // Every byte of a unit record belongs to a field, and none is save-made.
  const std::uint64_t tableA = from.Game->UnitTablePos;
  const std::uint64_t tableB = to.Game->UnitTablePos;
  if (Inside(*from.Bytes, tableA, kUnitTableSize) && Inside(*to.Bytes, tableB, kUnitTableSize) &&
      std::memcmp(from.Bytes->data() + tableA, to.Bytes->data() + tableB, kUnitTableSize) != 0)
    return true;
  const std::vector<TField> fields = GameWideFields(*from.Game, from.Bytes->size());
  const TPositions toPos = GameWidePositions(fields, from, to);
  bool changed = false;
  ForDifferingGameWide(fields, from, toPos, to, [&](std::size_t i) {
    const TField& f = fields[i];
    changed = changed || !SaveMade(f, from.Bytes->data() + f.Pos, to.Bytes->data() + toPos[f.Id]);
  });
  return changed;
}

}  // namespace gamedata
