#pragma once
// The Change directory command.
namespace app {

// Runs the change-directory dialog on the desktop. On OK the dialog itself
// has changed the current directory, where later Open and Save as dialogs
// start; the open game keeps its full path.
void ChangeDirectory();

}  // namespace app
