#include "app/OpenedGame.h"

#include <algorithm>

#include "gamedata/GameFields.h"
#include "gamedata/LittleEndian.h"

namespace app {

gamedata::TSavedGame OpenedGame(const gamedata::TSavedGame& game) {
  gamedata::TSavedGame shown = game;
  const std::uint16_t turn = game.TurnLimit > 0 ? std::min(game.CurrentTurn, game.TurnLimit) : 0;
  shown.CurrentTurn = turn == 0 ? 1 : turn;
  if (game.Rosters[gamedata::kPlayer1].empty()) return shown;
  auto* unit = reinterpret_cast<std::uint8_t*>(&gamedata::RosterUnit(shown, gamedata::kPlayer1, 0));
  for (const gamedata::TField& field : gamedata::UnitRecordFields()) {
    if (!field.HasRange) continue;
    std::uint8_t* at = unit + field.Pos;
    const std::int64_t held = std::clamp(*gamedata::FieldNumber(field, at), field.Min, field.Max);
    if (field.Size == 1)
      *at = static_cast<std::uint8_t>(held);
    else
      gamedata::WriteLE(at, static_cast<std::uint16_t>(held));
  }
  return shown;
}

}  // namespace app
