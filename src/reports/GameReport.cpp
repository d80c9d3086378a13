/*
 * Builds the text of a game report in memory; writing it anywhere is left to the caller.
 * GameReportLines puts five head lines first, then a block for each of the two players with a
 * blank line between them. GameReportText joins those lines into one string. The game is only
 * read.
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
  std::string digits = std::to_string(value);
  // The test also guards the subtraction: both sizes are unsigned, so a number wider than its
  // column would wrap to a huge count. With width 4, 37 becomes two blanks and 37, while 12345
  // stays whole and pushes the later columns right.
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

std::string UnitLine(const gamedata::TUnitRecord& unit) {
  std::string name = gamedata::UnitNameOf(unit).substr(0, kNameWidth);
  name.resize(kNameWidth, ' ');
  return name + RightAligned(unit.Kills, 4) + "  " + std::string(gamedata::MagicItemCode(unit.MagicItem)) +
         RightAligned(unit.Experience, 5) + RightAligned(unit.Morale, 5) + RightAligned(unit.Wounds, 4) +
         RightAligned(unit.Dead, 4) + RightAligned(unit.Column, 4) + RightAligned(unit.Row, 4) + "  " +
         gamedata::TypeNameText(unit.TypeIndex);
}

void AppendPlayer(std::vector<std::string>& lines, const gamedata::TSavedGame& game, int player) {
  lines.push_back("PLAYER " + std::to_string(player + 1) +
                  "                Kill Item  Exp  Mor Wnd Dead Col Row     Type");
  // i is the place in the roster, dead units included, so it must advance over them too. A player
  // with no living unit still gets the heading.
  for (std::size_t i = 0; i < game.Rosters[player].size(); ++i) {
    const gamedata::TUnitRecord& unit = gamedata::RosterUnit(game, player, i);
    if (unit.Status != gamedata::kStatusDead) lines.push_back(UnitLine(unit));
  }
}

}  // namespace

std::vector<std::string> GameReportLines(const std::string& fileName, const std::string& title,
                                         const gamedata::TSavedGame& game) {
  std::vector<std::string> lines = {fileName, title, "",
                                    "Turn " + std::to_string(game.CurrentTurn) + " of " + std::to_string(game.TurnLimit),
                                    ""};
  AppendPlayer(lines, game, gamedata::kPlayer1);
  lines.emplace_back();
  AppendPlayer(lines, game, gamedata::kPlayer2);
  return lines;
}

std::string GameReportText(const std::string& fileName, const std::string& title, const gamedata::TSavedGame& game) {
  std::string text;
  for (const std::string& line : GameReportLines(fileName, title, game)) text.append(line).append(kLineEnd);
  text += '\f';
  return text;
}

}  // namespace reports
