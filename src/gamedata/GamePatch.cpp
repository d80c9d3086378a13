/*
 * Turns edited values into positioned byte patches and reduces the difference between two images
 * of a game to a bounded list of ranges. BuildPatch collects the fields, ApplyPatch lays them over
 * a buffer, and SaveImage joins the two on a copy of the held file bytes. DiffRanges and
 * CoveringRanges both reduce their input to spans, which Join merges and Ranges fills with bytes.
 * RecordWrittenValues belongs after a successful write, since it makes the in-memory game agree
 * with the saved values.
 */
#include "gamedata/GamePatch.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "gamedata/LittleEndian.h"
#include "gamedata/NameField.h"

namespace gamedata {

namespace {

// Shared by BuildPatch and RecordWrittenValues, so the title kept in memory is cut exactly as the
// one in the file.
std::string WrittenTitle(const GameWideValues& values) { return values.Title.substr(0, kMaxNameLength); }
std::uint16_t WrittenTurn(const GameWideValues& values) { return values.Turn == 0 ? 1 : values.Turn; }

// The bytes are copied, so a caller may pass a local buffer and reuse it afterwards.
TPatch PatchAt(std::uint64_t pos, const void* data, std::size_t n) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  return TPatch{pos, std::vector<std::uint8_t>(p, p + n)};
}

// A range costs a call and, in the journal, two numbers: gaps shorter than
// that are written over rather than skipped.
constexpr std::uint64_t kJoinGap = 16;

// Half-open: End is the first position behind the span.
struct Span {
  std::uint64_t Pos;
  std::uint64_t End;
};

// Sorted spans joined where they touch or lie closer than kJoinGap, then
// across the smallest gaps until at most kMaxWriteRanges remain.
std::vector<Span> Join(std::vector<Span> spans) {
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.Pos < b.Pos; });
  std::vector<Span> joined;
  for (const Span& s : spans) {
    // After a span ending at 4, one starting at 19 is joined and one starting at 20 stays apart.
    // The max below matters when a span lies inside the previous one, as CoveringRanges can
    // produce.
    if (!joined.empty() && s.Pos < joined.back().End + kJoinGap) {
      joined.back().End = std::max(joined.back().End, s.End);
    } else {
      joined.push_back(s);
    }
  }
  if (joined.size() <= kMaxWriteRanges) return joined;
  // Only the kMaxWriteRanges - 1 widest gaps (the first of equal ones)
  // still separate: gap i lies before span i.
  const auto gap = [&joined](std::size_t i) { return joined[i].Pos - joined[i - 1].End; };
  std::vector<std::size_t> widest(joined.size() - 1);
  std::iota(widest.begin(), widest.end(), std::size_t{1});
  // At least 65 spans are left here, hence at least 64 gaps, so last always points at an element.
  // With exactly 65 spans, 63 gaps stay and the smallest one is bridged, giving 64 ranges.
  const auto last = widest.begin() + static_cast<std::ptrdiff_t>(kMaxWriteRanges - 1);
  // Only the split at last matters, not the order on either side. Breaking ties by index makes the
  // choice the same on each run.
  std::nth_element(widest.begin(), last, widest.end(),
                   [&gap](std::size_t a, std::size_t b) { return gap(a) > gap(b) || (gap(a) == gap(b) && a < b); });
  std::vector<bool> separates(joined.size(), false);
  for (auto i = widest.begin(); i != last; ++i) separates[*i] = true;
  std::vector<Span> fewer{joined.front()};
  for (std::size_t i = 1; i < joined.size(); ++i) {
    if (separates[i]) {
      fewer.push_back(joined[i]);
    } else {
      // No max is needed: the first pass left the spans ascending and disjoint.
      fewer.back().End = joined[i].End;
    }
  }
  return fewer;
}

// Bytes must reach to the End of each span; that is not checked here. Bridged gaps are filled from
// bytes too.
std::vector<TPatch> Ranges(const std::vector<Span>& spans, const std::vector<std::uint8_t>& bytes) {
  std::vector<TPatch> ranges;
  for (const Span& s : spans)
    ranges.push_back(PatchAt(s.Pos, bytes.data() + s.Pos, static_cast<std::size_t>(s.End - s.Pos)));
  return ranges;
}

// The first position from i on where a and b differ, or n: eight bytes a
// step over the long equal stretches a save leaves, then byte by byte.
std::size_t FirstDifference(const std::uint8_t* a, const std::uint8_t* b, std::size_t i, std::size_t n) {
  // Stops at the first block that differs, and the byte loop finds the place inside it: for a
  // difference at 13, the step from 0 to 8 is taken, then bytes 8 to 12 are passed singly.
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) break;
  }
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

std::vector<TPatch> DiffRanges(const std::vector<std::uint8_t>& from, const std::vector<std::uint8_t>& to) {
  std::vector<Span> spans;
  const std::size_t n = std::min(from.size(), to.size());
  const std::uint8_t* a = from.data();
  const std::uint8_t* b = to.data();
  // Each run ends at an equal byte or at n, so the next search can start right there.
  for (std::size_t i = FirstDifference(a, b, 0, n); i < n; i = FirstDifference(a, b, i, n)) {
    const std::size_t pos = i;
    while (i < n && a[i] != b[i]) ++i;
    spans.push_back({pos, i});
  }
  return Ranges(Join(std::move(spans)), to);
}

std::vector<TPatch> CoveringRanges(const std::vector<TPatch>& a, const std::vector<TPatch>& b,
                                   const std::vector<std::uint8_t>& bytes) {
  std::vector<Span> spans;
  for (const auto* list : {&a, &b})
    for (const TPatch& p : *list) spans.push_back({p.Pos, p.Pos + p.Bytes.size()});
  return Ranges(Join(std::move(spans)), bytes);
}

std::vector<TPatch> BuildPatch(const TSavedGame& game, const GameWideValues& values, std::uint64_t fileSize) {
  std::vector<TPatch> patch;
  // Cleared first because StrToNameField leaves the bytes behind the NUL as they are.
  std::uint8_t titleField[kTitleSize] = {};
  StrToNameField(WrittenTitle(values), titleField, kTitleSize);
  patch.push_back(PatchAt(0, titleField, kTitleSize));

  const auto turnByte = static_cast<std::uint8_t>(WrittenTurn(values) & 0xFF);
  patch.push_back(PatchAt(game.TurnBlockPos + kTurnOffset, &turnByte, 1));

  if (game.IsCampaign) {
    const auto level = static_cast<std::uint8_t>(values.DifficultyLevel & 0xFF);
    const auto gold = static_cast<std::uint8_t>(values.DifficultyGold & 0xFF);
    patch.push_back(PatchAt(std::uint64_t{game.CharacterBlockPos} + kDifficultyLevelOffset, &level, 1));
    patch.push_back(PatchAt(std::uint64_t{game.CharacterBlockPos} + kDifficultyGoldOffset, &gold, 1));
  }

  patch.push_back(PatchAt(game.UnitTablePos, game.UnitTable.data(), kUnitTableSize));

  std::uint8_t gold[4];
  WriteLE(gold, values.GoldP1);
  patch.push_back(PatchAt(std::uint64_t{game.GoldBlockPos} + kGoldOffset, gold, 4));
  WriteLE(gold, values.GoldP2);
  patch.push_back(PatchAt(std::uint64_t{game.GoldBlockPos} + kGoldOffset + 4, gold, 4));

  patch.push_back(PatchAt(game.CharacterBlockPos, game.CharacterBlock.data(), kCharacterBlockSize));

  // A file shorter than the distance would make the subtraction wrap. Using fileSize instead
  // leaves no room for the field, so ApplyPatch rejects the patch.
  const std::uint64_t fundingPos = fileSize >= kResearchFundingBack ? fileSize - kResearchFundingBack : fileSize;
  std::uint8_t funding[kResearchFundingSize];
  static_assert(sizeof funding == sizeof game.ResearchFunding);
  for (std::size_t i = 0; i < game.ResearchFunding.size(); ++i) WriteLE(funding + 4 * i, game.ResearchFunding[i]);
  patch.push_back(PatchAt(fundingPos, funding, kResearchFundingSize));
  return patch;
}

// Callers must test for the empty result before diffing: DiffRanges against an empty image gives
// no ranges, just as for equal images.
std::vector<std::uint8_t> SaveImage(const TSavedGame& game, const GameWideValues& values) {
  std::vector<std::uint8_t> bytes = game.File.Bytes;
  if (bytes.empty() || !ApplyPatch(BuildPatch(game, values, bytes.size()), bytes)) return {};
  return bytes;
}

bool ApplyPatch(const std::vector<TPatch>& patch, std::vector<std::uint8_t>& bytes) {
  // All parts are checked before the first is copied, so a failure leaves no half-applied patch.
  // Comparing by subtraction avoids overflow in Pos plus size.
  for (const TPatch& p : patch)
    if (p.Pos > bytes.size() || p.Bytes.size() > bytes.size() - p.Pos) return false;
  for (const TPatch& p : patch)
    std::copy(p.Bytes.begin(), p.Bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(p.Pos));
  return true;
}

void RecordWrittenValues(TSavedGame& game, const GameWideValues& values) {
  game.GameTitle = WrittenTitle(values);
  game.CurrentTurn = WrittenTurn(values);
  if (game.IsCampaign) {
    game.DifficultyLevel = values.DifficultyLevel;
    game.DifficultyGold = values.DifficultyGold;
  }
  game.GoldP1 = values.GoldP1;
  game.GoldP2 = values.GoldP2;
  game.UnitTableCopy = game.UnitTable;
}

}  // namespace gamedata
