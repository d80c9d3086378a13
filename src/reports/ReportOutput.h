#pragma once
// Sending a finished report to the destination the user gave.
#include <string>
#include <string_view>

namespace reports {

// True for a destination that names nothing: empty or blanks only. Nothing
// is then printed and nothing opened.
bool NamesNothing(std::string_view dest);

// Writes the report's bytes, unchanged, to dest: the printer names to the
// print spooler, "NUL" nowhere, any other text to that file (relative to the
// current directory), created or replaced by a new file (ReportFile.h).
// The open game's file, the equipment table and VARNOK.CFG are refused,
// however they are named, before anything is opened; an existing regular
// file named *.SAV (any case), with other names (hard links) or holding a
// saved game is replaced only after "Replace " + its full path + " with the
// report?" is answered Yes. Any failure shows "Error writing to " + dest +
// "." once, after the close, with the reason of a refusal or the device's
// cause on a line of its own when there is one (none while the program is
// asked to quit); true when everything was written.
bool SendReport(const std::string& dest, std::string_view text);

}  // namespace reports
