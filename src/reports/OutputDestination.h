#pragma once
// The "Output to" question both reports ask: a device such as the printer
// ("PRN", the default) or a text file.
#include <string>

namespace reports {

// The characters the destination line holds: a path of this host.
inline constexpr int kDestinationLength = 255;

// Runs the "Output to" dialog on the desktop. The text as typed when it ends
// with OK (which may be empty; a leading "~/", or "~" alone, read as the home
// directory); the empty text when it is cancelled.
std::string AskOutputDestination();

}  // namespace reports
