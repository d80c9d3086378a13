#include "gamedata/WriteGame.h"

#include <array>
#include <cstring>

#include "gamedata/GameFile.h"
#include "gamedata/NameField.h"

namespace gamedata {

namespace {

std::array<std::uint8_t, 4> LittleEndian(std::int32_t value) {
  std::array<std::uint8_t, 4> bytes;
  std::memcpy(bytes.data(), &value, bytes.size());
  return bytes;
}

// Steps 3 to 9; 0 or the error of the failed step.
int WriteFields(GameFile& file, const TSavedGame& game, const std::string& title,
                std::uint16_t turn, const GameWideValues& values) {
  std::uint8_t titleField[kTitleSize] = {};
  StrToNameField(title, titleField, kTitleSize);
  if (int e = file.WriteAt(0, titleField, kTitleSize)) return e;

  const auto turnByte = static_cast<std::uint8_t>(turn & 0xFF);
  if (int e = file.WriteAt(game.TurnBlockPos + kTurnOffset, &turnByte, 1)) return e;

  if (game.IsCampaign) {
    const auto level = static_cast<std::uint8_t>(values.DifficultyLevel & 0xFF);
    const auto gold = static_cast<std::uint8_t>(values.DifficultyGold & 0xFF);
    if (int e = file.WriteAt(std::uint64_t{game.CharacterBlockPos} + kDifficultyLevelOffset,
                             &level, 1))
      return e;
    if (int e = file.WriteAt(std::uint64_t{game.CharacterBlockPos} + kDifficultyGoldOffset,
                             &gold, 1))
      return e;
  }

  if (int e = file.WriteAt(game.UnitTablePos, game.UnitTable.data(), kUnitTableSize)) return e;

  const auto gold1 = LittleEndian(values.GoldP1);
  const auto gold2 = LittleEndian(values.GoldP2);
  if (int e = file.WriteAt(std::uint64_t{game.GoldBlockPos} + kGoldOffset, gold1.data(), 4))
    return e;
  if (int e = file.WriteAt(std::uint64_t{game.GoldBlockPos} + kGoldOffset + 4, gold2.data(), 4))
    return e;

  if (int e = file.WriteAt(game.CharacterBlockPos, game.CharacterBlock.data(),
                           kCharacterBlockSize))
    return e;

  return file.WriteAt(file.Size() - kResearchFundingBack, game.ResearchFunding.data(),
                      kResearchFundingSize);
}

}  // namespace

WriteResult WriteGame(const std::string& path, TSavedGame& game, const GameWideValues& values) {
  GameFile file;
  if (file.Open(path)) return WriteResult::OpenFailed;
  // The positions were found for the file as it was read; a file whose size
  // has changed since may hold anything there, and a write must never
  // extend it.
  if (file.TakeSize()) {
    file.Close();
    return WriteResult::WriteFailed;
  }
  if (file.Size() != game.FileSize ||
      !RangesFitApart(WriteRanges(game.UnitTablePos, game.TurnBlockPos, game.GoldBlockPos,
                                  game.CharacterBlockPos, file.Size(), game.IsCampaign),
                      file.Size())) {
    file.Close();
    return WriteResult::FileChanged;
  }

  const std::string title = values.Title.substr(0, kMaxNameLength);
  const std::uint16_t turn = values.Turn == 0 ? 1 : values.Turn;
  const int e = WriteFields(file, game, title, turn, values);
  const int closeError = file.Close();
  if (e || closeError) return WriteResult::WriteFailed;

  game.GameTitle = title;
  game.CurrentTurn = turn;
  if (game.IsCampaign) {
    game.DifficultyLevel = values.DifficultyLevel;
    game.DifficultyGold = values.DifficultyGold;
  }
  game.GoldP1 = values.GoldP1;
  game.GoldP2 = values.GoldP2;
  game.UnitTableCopy = game.UnitTable;
  return WriteResult::Ok;
}

}  // namespace gamedata
