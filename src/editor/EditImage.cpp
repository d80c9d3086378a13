/*
 * Converts between the open game with its editor controls and an image, a list of file parts with
 * positions and bytes. EditorImage reads the state as a save would write it, PutImage writes such
 * an image back into the game data and then the controls, and FileImage and DiffersFromFile set an
 * image against Baseline, the file's bytes. At finds a field inside the parts, and PutImage skips
 * a block that no part holds.
 */
#include "editor/EditImage.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "editor/UnitListBox.h"
#include "gamedata/GameChanges.h"
#include "gamedata/LittleEndian.h"
#include "gamedata/NameField.h"
#include "gamedata/SavedGame.h"
#include "platform/views/InputLine.h"
#include "platform/views/RadioButtons.h"

namespace editor {

namespace {

// The n bytes at file position pos inside one part of image, or nullptr.
template <class Image>
auto At(Image& image, std::uint64_t pos, std::size_t n) -> decltype(image.front().Bytes.data()) {
  // The lengths are subtracted, not added, so large positions cannot wrap. In a part of 20 bytes
  // at 100, pos 110 with n = 10 fits and n = 11 gives nullptr.
  for (auto& part : image)
    if (pos >= part.Pos && pos - part.Pos <= part.Bytes.size() && n <= part.Bytes.size() - (pos - part.Pos))
      return part.Bytes.data() + (pos - part.Pos);
  return nullptr;
}

std::uint64_t FundingPos(const gamedata::TSavedGame& game) {
  const std::uint64_t size = game.Baseline.size();
  // Funding is counted back from the end of the file; a file shorter than that gives its size, as
  // the subtraction would wrap.
  return size >= gamedata::kResearchFundingBack ? size - gamedata::kResearchFundingBack : size;
}

void RefreshRosters(gamedata::TSavedGame& game) {
  for (int p = 0; p < gamedata::kPlayerCount; ++p) {
    auto& roster = game.Rosters[static_cast<std::size_t>(p)];
    for (std::size_t i = 0; i < roster.size(); ++i) roster[i] = gamedata::UnitNameOf(gamedata::RosterUnit(game, p, i));
  }
}

}  // namespace

TEditImage EditorImage() {
  TGameDialog* dialog = Editor();
  if (dialog == nullptr) return {};
  const auto& game = gamedata::SavedGame;
  TEditImage image = gamedata::BuildPatch(game, EditorGameValues(), game.Baseline.size());
  // What the fields hold may not be in UnitTable yet, so the record from CommittedUnit is laid
  // over the shown unit's bytes, in the image only. CurrentUnit has to point into UnitTable for
  // the slot to come out right.
  if (CurrentUnit != nullptr) {
    const gamedata::TUnitRecord unit = CommittedUnit();
    const auto slot = static_cast<std::size_t>(CurrentUnit - game.UnitTable.data());
    const std::uint64_t pos = game.UnitTablePos + gamedata::kUnitRecordSize * slot;
    if (std::uint8_t* at = At(image, pos, gamedata::kUnitRecordSize)) std::memcpy(at, &unit, gamedata::kUnitRecordSize);
  }
  return image;
}

TEditImage FileImage(const TEditImage& image) {
  const auto& bytes = gamedata::SavedGame.Baseline;
  // Starting from a copy keeps positions and sizes, so the result can be compared with image part
  // by part. A part reaching past the file keeps the bytes of image.
  TEditImage file = image;
  for (gamedata::TPatch& part : file)
    if (part.Pos <= bytes.size() && part.Bytes.size() <= bytes.size() - part.Pos)
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(part.Pos), part.Bytes.size(), part.Bytes.begin());
  return file;
}

std::vector<std::uint8_t> SavedFileBytes(const TEditImage& image) {
  std::vector<std::uint8_t> bytes = gamedata::SavedGame.Baseline;
  gamedata::ApplyPatch(image, bytes);
  return bytes;
}

void PutImage(const TEditImage& image, std::uint16_t turn) {
  TGameDialog* dialog = Editor();
  if (dialog == nullptr) return;
  auto& game = gamedata::SavedGame;
  if (const std::uint8_t* table = At(image, game.UnitTablePos, gamedata::kUnitTableSize))
    std::memcpy(game.UnitTable.data(), table, gamedata::kUnitTableSize);
  if (const std::uint8_t* block = At(image, game.CharacterBlockPos, gamedata::kCharacterBlockSize))
    std::memcpy(game.CharacterBlock.data(), block, gamedata::kCharacterBlockSize);
  if (const std::uint8_t* funding = At(image, FundingPos(game), gamedata::kResearchFundingSize))
    for (std::size_t i = 0; i < game.ResearchFunding.size(); ++i)
      game.ResearchFunding[i] = gamedata::ReadLE<std::int32_t>(funding + 4 * i);
  if (const std::uint8_t* title = At(image, 0, gamedata::kTitleSize))
    dialog->TitleLine->SetText(
        gamedata::NameFieldToStr(title, gamedata::kTitleSize).substr(0, gamedata::kMaxNameLength));
  // The turn comes separately because 0 and 1 write the same byte, so the image cannot tell them
  // apart.
  dialog->TurnLine->SetValue(turn);
  const std::uint64_t goldPos = std::uint64_t{game.GoldBlockPos} + gamedata::kGoldOffset;
  if (const std::uint8_t* gold = At(image, goldPos, 4)) dialog->GoldLine1->SetValue(gamedata::ReadLE<std::int32_t>(gold));
  if (const std::uint8_t* gold = At(image, goldPos + 4, 4))
    dialog->GoldLine2->SetValue(gamedata::ReadLE<std::int32_t>(gold));
  const std::uint64_t difficulty = game.CharacterBlockPos;
  const std::uint8_t* level = At(image, difficulty + gamedata::kDifficultyLevelOffset, 1);
  const std::uint8_t* gold = At(image, difficulty + gamedata::kDifficultyGoldOffset, 1);
  if (dialog->LevelDifficulty != nullptr && level != nullptr) {
    const std::uint16_t item = *level;
    dialog->LevelDifficulty->SetData(&item);
  }
  if (dialog->GoldDifficulty != nullptr && gold != nullptr) {
    const std::uint16_t item = *gold;
    dialog->GoldDifficulty->SetData(&item);
  }
  // Roster names are made from the unit records, so this has to follow the copy into UnitTable.
  RefreshRosters(game);
  dialog->DrawView();
}

bool DiffersFromFile(const TEditImage& image) {
  const auto& game = gamedata::SavedGame;
  const auto& bytes = game.Baseline;
  const bool same = std::all_of(image.begin(), image.end(), [&](const gamedata::TPatch& part) {
    return part.Pos <= bytes.size() && part.Bytes.size() <= bytes.size() - part.Pos &&
           std::equal(part.Bytes.begin(), part.Bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(part.Pos));
  });
  // Equal bytes settle it without building a whole file. Differing ones may be only what a save
  // writes by itself, so HasChanges decides.
  if (same) return false;
  const std::vector<std::uint8_t> now = SavedFileBytes(image);
  return gamedata::HasChanges({&game, &bytes}, {&game, &now});
}

}  // namespace editor
