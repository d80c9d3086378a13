/*
 * Switches the save, save-as and print commands on or off together as one set.
 */
#include "app/Commands.h"

#include "platform/views/View.h"

namespace app {

void EnableGameCommands() { tv::TView::EnableCommands({cmSaveGame, cmSaveGameAs, cmPrintGame}); }

void DisableGameCommands() { tv::TView::DisableCommands({cmSaveGame, cmSaveGameAs, cmPrintGame}); }

}  // namespace app
