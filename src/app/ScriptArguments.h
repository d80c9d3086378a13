#pragma once
// The command line of the commands without a screen: used when the first
// argument begins with "--" (or is -h or -V). Options come before the
// operands; nothing is reordered, so an operand may begin with "-".
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class ScriptCommand { Help, Version, Report, Types, Diff, Json };

struct TScriptRequest {
  ScriptCommand Command = ScriptCommand::Help;
  bool Raw = false;                       // --raw
  std::optional<std::string> Class;       // --class NAME
  std::optional<std::string> Sort;        // --sort ORDER
  std::optional<std::string> Table;       // --table PATH
  std::vector<std::string> Operands;
};

// A request, or why there is none: the text for standard error (ending with
// a line end), given with status 2.
struct TParsedArguments {
  std::optional<TScriptRequest> Request;
  std::string Refusal;
};

// Parses argv[1..argc-1] with getopt_long. An unknown, ambiguous or
// misused option gives its name (terminal-safe) and the whole usage; one
// command too many or none the whole usage; an option the command does not
// take, or the wrong number of operands, the command's usage line.
TParsedArguments ParseScriptArguments(int argc, char* const argv[]);

// The usage line of a command, e.g. "Usage: varnok --diff [--table PATH] OLD NEW\n".
std::string CommandUsage(ScriptCommand command);

}  // namespace app
