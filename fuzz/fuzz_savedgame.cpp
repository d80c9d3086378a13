// Reads any bytes as a saved game; when it loads, shows every roster entry
// and every described field the way the program does, lists the changes
// its edits make and saves it with them. Nothing may crash, every byte the
// save changes must lie in a listed change, and the save must keep the size
// and change no byte outside the ranges the fixture builder computes from
// the layout on its own.
#include <cstdlib>

#include "ScratchFile.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/GameChanges.h"
#include "gamedata/GamePatch.h"
#include "gamedata/NameTables.h"
#include "gamedata/ReadGame.h"
#include "gamedata/WriteGame.h"

using namespace gamedata;

namespace {

std::uint16_t U16(const fixtures::Bytes& b, std::uint64_t pos) {
  return static_cast<std::uint16_t>(b[pos] | (b[pos + 1] << 8));
}

void CheckSave(const std::string& path, const fixtures::Bytes& before) {
  GameWideValues values;
  values.Title = std::string(before.begin(), before.begin() + 40);
  values.Turn = U16(before, 0);
  values.GoldP1 = static_cast<std::int32_t>(U16(before, 2)) * 3;
  values.GoldP2 = -values.GoldP1;
  values.DifficultyLevel = before[4];
  values.DifficultyGold = before[5];
  SavedGame.UnitTable[before[6] % kUnitCount].Morale ^= 0x5A;
  // Flipped, not incremented: a funding read from the file may be the largest int32.
  SavedGame.ResearchFunding[before[7] % kResearchFundingCount] ^= 1;
  const std::vector<std::uint8_t> image = SaveImage(SavedGame, values);
  const TGameImage from{&SavedGame, &SavedGame.File.Bytes};
  const TGameImage to{&SavedGame, &image};
  const TGameChanges changes = GameChanges(from, to);
  if (image.size() != before.size() || OtherBytes(from, to) != 0) abort();
  std::vector<bool> listed(image.size(), false);
  for (const auto* list : {&changes.Changes, &changes.SaveMade})
    for (const TFieldChange& c : *list) {
      if (c.Pos + c.Size > image.size() || ChangeLine(c).empty()) abort();
      for (std::uint64_t i = c.Pos; i < c.Pos + c.Size; ++i) listed[i] = true;
    }
  for (std::size_t i = 0; i < image.size(); ++i)
    if (image[i] != before[i] && !listed[i]) abort();
  if (WriteGame(path, SavedGame, values) != WriteResult::Ok) abort();

  const fixtures::Bytes after = fixtures::ReadFileBytes(path);
  fixtures::GameSpec shape;
  shape.mapDim1 = U16(before, 31);
  shape.mapDim2 = U16(before, 33);
  const std::uint64_t auxPos = 139 + 19 * (std::uint64_t{shape.mapDim1} * shape.mapDim2);
  shape.auxCount = U16(before, auxPos);
  shape.lengthDelta = 0;
  const std::uint64_t expectedEnd = fixtures::PositionsOf(shape).expectedEnd;
  shape.lengthDelta = static_cast<std::int64_t>(before.size()) - static_cast<std::int64_t>(expectedEnd);
  bool campaign = false;
  for (std::uint64_t i = before.size() - 650; i < before.size() - 610; ++i) campaign |= before[i] != 0;
  const auto ranges = fixtures::WritableRanges(fixtures::PositionsOf(shape), campaign);
  if (!fixtures::DiffsOutside(before, after, ranges).empty()) abort();
}

}  // namespace

// Keeps the shown values from being optimised away.
volatile std::size_t Sink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzing::ScratchDirectory() + "/GAME1.SAV";
  const fixtures::Bytes before = fuzzing::PutInput(path, data, size);
  ResetSavedGame();
  if (ReadGame(path, SavedGame).Status != LoadStatus::Ok) return 0;

  std::size_t total = 0;
  for (int p = 0; p < kPlayerCount; ++p) {
    for (std::size_t i = 0; i < SavedGame.Rosters[p].size(); ++i) {
      const TUnitRecord& unit = RosterUnit(SavedGame, p, i);
      if (UnitNameOf(unit) != SavedGame.Rosters[p][i]) abort();
      total += TypeText(unit.TypeIndex).size() + MagicItemName(unit.MagicItem).size() +
               MagicItemCode(unit.MagicItem).size() +
               static_cast<std::size_t>(UnitCategory(SavedGame, p, i));
    }
  }
  for (const TField& f : GameWideFields(SavedGame, before.size()))
    total += FieldText(f, before.data() + f.Pos, EquipmentTypeName).size();
  for (std::size_t r = 0; r < kUnitCount; ++r)
    for (const TField& f : UnitRecordFields())
      total += FieldText(f, before.data() + UnitRecordPos(SavedGame, r) + f.Pos, EquipmentTypeName).size();
  CheckSave(path, before);
  Sink = total;
  return 0;
}
