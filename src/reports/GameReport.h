#pragma once
// The game report: the open game's file, title and turn, and a line for
// every living unit of each player, in roster order.
#include <string>
#include <vector>

#include "gamedata/SavedGame.h"

namespace reports {

// The report's lines, without their ends. title is the title as the editor
// shows it; the turn and the units are the game image's.
std::vector<std::string> GameReportLines(const std::string& fileName, const std::string& title,
                                         const gamedata::TSavedGame& game);

// The report's bytes as printed: every line ended by CR LF and the whole
// ended by a form feed.
std::string GameReportText(const std::string& fileName, const std::string& title, const gamedata::TSavedGame& game);

}  // namespace reports
