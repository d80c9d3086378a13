/*
 * Switches the commands that need an open game as one set; both lists must name the same commands.
 */
#include "common/Commands.h"

#include "platform/views/View.h"

namespace common {

void EnableGameCommands() { tv::TView::EnableCommands({cmSaveGame, cmSaveGameAs, cmPrintGame}); }

void DisableGameCommands() { tv::TView::DisableCommands({cmSaveGame, cmSaveGameAs, cmPrintGame}); }

}  // namespace common
