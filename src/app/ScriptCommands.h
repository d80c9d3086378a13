#pragma once
// The commands without a screen (--report, --types, --diff, --json) and
// --help and --version: they read the games and the equipment table the
// way the program does and write only to standard output. No terminal is
// needed, no file is written, and every way out is a status: 0, 1 (--diff:
// the games differ; --help and --version: their text could not be written)
// or 2 (trouble, told on standard error in one line).
#include <string>

#include "app/ScriptOutput.h"

namespace app {

// argv[1] begins with "--" or is -h or -V; programDir is where VARNOK.CFG
// is looked for first.
int RunScript(int argc, char* const argv[], const std::string& programDir, const TScriptStreams& streams = {});

}  // namespace app
