/*
 * Builds the whole report as one string: a heading block, then a table for each player, then a
 * form feed. GameReportText sets the order, AppendPlayer walks a roster and UnitLine lays out a
 * row. Nothing is written to a device here. The column titles in AppendPlayer and the widths in
 * UnitLine are separate, so a change to one needs the other.
 */
#include "reports/GameReport.h"

#include "gamedata/EquipmentTable.h"
#include "gamedata/NameTables.h"

namespace reports {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kNameWidth = 24;

// value right-aligned in width places; more digits take the room they need.
std::string RightAligned(unsigned value, std::size_t width) {
  // In 4 places 7 becomes three blanks and a 7, while 12345 stays whole and pushes the rest of its
  // line right.
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

std::string UnitLine(const gamedata::TUnitRecord& unit) {
  // Cut to 24 characters, then padded to 24, so the numbers after it start in the same column.
  std::string name = gamedata::UnitNameOf(unit).substr(0, kNameWidth);
  name.resize(kNameWidth, ' ');
  return name + RightAligned(unit.Kills, 4) + "  " + std::string(gamedata::MagicItemCode(unit.MagicItem)) +
         RightAligned(unit.Experience, 5) + RightAligned(unit.Morale, 5) + RightAligned(unit.Wounds, 4) +
         RightAligned(unit.Dead, 4) + RightAligned(unit.Column, 4) + RightAligned(unit.Row, 4) + "  " +
         gamedata::TypeNameText(unit.TypeIndex);
}

void AppendPlayer(std::string& text, const gamedata::TSavedGame& game, int player) {
  // player counts from zero, so the printed number is one higher.
  text += "PLAYER " + std::to_string(player + 1) + "                Kill Item  Exp  Mor Wnd Dead Col Row     Type";
  text += kLineEnd;
  for (std::size_t i = 0; i < game.Rosters[player].size(); ++i) {
    const gamedata::TUnitRecord& unit = gamedata::RosterUnit(game, player, i);
    // Dead units are skipped without renumbering: i remains the roster position RosterUnit
    // expects.
    if (unit.Status == gamedata::kStatusDead) continue;
    text += UnitLine(unit);
    text += kLineEnd;
  }
}

}  // namespace

std::string GameReportText(const std::string& fileName, const std::string& title, const gamedata::TSavedGame& game) {
  std::string text;
  text.append(fileName).append(kLineEnd);
  text.append(title).append(kLineEnd);
  text.append(kLineEnd);
  text += "Turn " + std::to_string(game.CurrentTurn) + " of " + std::to_string(game.TurnLimit);
  text.append(kLineEnd).append(kLineEnd);
  AppendPlayer(text, game, gamedata::kPlayer1);
  text.append(kLineEnd);
  AppendPlayer(text, game, gamedata::kPlayer2);
  text += '\f';
  return text;
}

}  // namespace reports
