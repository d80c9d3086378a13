/*
 * Rewrites a loaded game in place so that a report made without an editor carries the limited turn
 * and first-unit numbers.
 */
#include "app/OpenedGame.h"

#include <algorithm>

#include "gamedata/GameFields.h"
#include "gamedata/LittleEndian.h"

namespace app {

void ShowAsOpened(gamedata::TSavedGame& game) {
  // With a limit of 20 a stored turn of 25 gives 20; with a limit of 0 it gives 0, stored below as
  // 1.
  const std::uint16_t turn = game.TurnLimit > 0 ? std::min(game.CurrentTurn, game.TurnLimit) : 0;
  game.CurrentTurn = turn == 0 ? 1 : turn;
  if (game.Rosters[gamedata::kPlayer1].empty()) return;
  auto* unit = reinterpret_cast<std::uint8_t*>(&gamedata::RosterUnit(game, gamedata::kPlayer1, 0));
  for (const gamedata::TField& field : gamedata::UnitRecordFields()) {
    if (!field.HasRange) continue;
    std::uint8_t* at = unit + field.Pos;
    const std::int64_t held = std::clamp(*gamedata::FieldNumber(field, at), field.Min, field.Max);
    if (field.Size == 1)
      *at = static_cast<std::uint8_t>(held);
    else
      gamedata::WriteLE(at, static_cast<std::uint16_t>(held));
  }
}

}  // namespace app
