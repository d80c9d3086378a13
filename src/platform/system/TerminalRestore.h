#pragma once
// The screen driver registers how to put the terminal back; the system layer
// calls it before it writes to standard error on a fatal error, so the
// message lands on a normal terminal.
namespace sys {

// Replaces the hook; nullptr removes it.
void SetTerminalRestoreHook(void (*hook)());
// Calls the hook once, if one is set; later calls do nothing until a hook is
// set again.
void RestoreTerminal();

}  // namespace sys
