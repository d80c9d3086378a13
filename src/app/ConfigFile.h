#pragma once
// VARNOK.CFG at ConfigFileName: one line, the full path of MAGEQUIP.DAT,
// ended by CR LF. Nothing else is kept in it.
#include <string>

#include "common/AppState.h"

namespace app {

// The VARNOK.CFG in use: the one read (beside the program, or in the user's
// configuration directory), or the one the location dialog writes.
using common::ConfigFileName;

// Whether path opens for reading (and closes again); errors are not reported.
bool OpensForReading(const std::string& path);

// The first line of the VARNOK.CFG at path into *line; a line longer than
// the path limit comes back longer than it (never cut to a path), and
// further lines are ignored. 0, or the DOS error number of the failed open,
// read or close.
int ReadConfigLineAt(const std::string& path, std::string* line);

// The first line of ConfigFileName, as ReadConfigLineAt gives it. An I/O
// error ends the program with the fatal I/O error report.
std::string ReadConfigLine();

// Creates or overwrites ConfigFileName with line and CR LF, making the
// directories it needs that are missing: 0, or the DOS error number with
// the host's cause in sys::LastCause (a directory that could not be made
// gives its own cause).
int WriteConfigLine(const std::string& line);

}  // namespace app
