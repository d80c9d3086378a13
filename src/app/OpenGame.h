#pragma once
// The Open command: the save question for a changed game, the file dialog,
// then the check and the load of the file picked.
#include <string_view>

namespace app {

// Returns with the picked game loaded in the editor, or with nothing
// changed when the user cancels the question or the dialog.
void OpenGame(std::string_view wildCard);

}  // namespace app
