#pragma once
// The "Keys" window that F1 and Help > Keys open: the keys and buttons of
// the screen in front, then the keys that work everywhere. It reads no game
// state and changes none.
#include <cstdint>

namespace app {

// The help context of the screen in front: the innermost modal dialog's,
// else (the application's own loop, a menu open over it) the window on the
// desktop's, else the desktop's.
std::uint16_t HelpCtxInFront();

// Runs the window for the screen in front until Esc, Enter or OK; does
// nothing while it is already shown.
void ShowKeys();

}  // namespace app
