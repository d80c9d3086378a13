#pragma once
// What the program does with the open game when it must end at once (the
// terminal went away, the process was told to stop, a fault ended the event
// loop): nothing the user changed is lost.
#include <string>

#include "platform/views/Program.h"

namespace app {

// Commits the editor's unit fields as Exit does (a refused field keeps the
// record's value); when the game then counts as changed, writes it to a
// new file beside the original (GAME3.SAV.save, .save.1, ...). Returns the
// line for standard error that says where it went (or that it could not
// be written), "" when there was nothing to keep.
std::string RescueOpenGame();

// Runs application's loop to its end and returns the exit status: 0; 128 +
// the signal's number after a signal that ends the program; 1 after an
// exception that ended the loop. After a signal, an exception or the quit
// key on a screen too small (status 0) the open game is rescued first,
// while the editor still holds the edits. *report
// receives the lines for standard error, "" when there are none.
int RunRescuingEdits(tv::TProgram& application, std::string* report);

}  // namespace app
