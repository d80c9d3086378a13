#include "app/ScriptArguments.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "app/CommandLine.h"
#include "platform/system/TerminalText.h"

namespace app {

namespace {

// getopt_long's codes of the options without a short form.
enum : int { kReport = 1000, kTypes, kDiff, kJson, kRaw, kClass, kSort, kTable };

constexpr std::array<option, 11> kOptions = {{
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"report", no_argument, nullptr, kReport},
    {"types", no_argument, nullptr, kTypes},
    {"diff", no_argument, nullptr, kDiff},
    {"json", no_argument, nullptr, kJson},
    {"raw", no_argument, nullptr, kRaw},
    {"class", required_argument, nullptr, kClass},
    {"sort", required_argument, nullptr, kSort},
    {"table", required_argument, nullptr, kTable},
    {nullptr, 0, nullptr, 0},
}};

struct TCommandShape {
  ScriptCommand Command;
  const char* Usage;
  std::size_t Operands;
  bool TakesRaw;
  bool TakesTypeChoice;  // --class and --sort
};

constexpr std::array<TCommandShape, 4> kShapes = {{
    {ScriptCommand::Report, "Usage: varnok --report [--raw] [--table PATH] GAME\n", 1, true, false},
    {ScriptCommand::Types, "Usage: varnok --types [--class NAME] [--sort ORDER] [--raw] [--table PATH]\n", 0, true,
     true},
    {ScriptCommand::Diff, "Usage: varnok --diff [--table PATH] OLD NEW\n", 2, false, false},
    {ScriptCommand::Json, "Usage: varnok --json [--table PATH] GAME\n", 1, false, false},
}};

const TCommandShape* ShapeOf(ScriptCommand command) {
  for (const TCommandShape& shape : kShapes)
    if (shape.Command == command) return &shape;
  return nullptr;
}

std::optional<ScriptCommand> CommandOfCode(int code) {
  switch (code) {
    case 'h': return ScriptCommand::Help;
    case 'V': return ScriptCommand::Version;
    case kReport: return ScriptCommand::Report;
    case kTypes: return ScriptCommand::Types;
    case kDiff: return ScriptCommand::Diff;
    case kJson: return ScriptCommand::Json;
    default: return std::nullopt;
  }
}

TParsedArguments Refuse(const std::string& why) {
  return {std::nullopt, sys::TerminalText("varnok: " + why) + "\n" + std::string(kUsageLines)};
}

// The long options whose names begin with name.
std::size_t LongOptionsStartingWith(std::string_view name) {
  return static_cast<std::size_t>(std::count_if(kOptions.begin(), kOptions.end() - 1, [&](const option& o) {
    return std::string_view(o.name).starts_with(name);
  }));
}

// Why getopt_long refused the element it stopped at; optopt is the short
// option's letter, the long option's code when it was recognised, else 0.
// Inside a cluster of short options (-xy) the element getopt has not left
// yet is the argument before, so a letter other than --help's and
// --version's is an unknown short option whatever that element is.
std::string Misuse(int code, std::string_view element, int optionLetter) {
  const bool longHelp = element.starts_with("--") && (optionLetter == 'h' || optionLetter == 'V');
  if (!element.starts_with("--") || (optionLetter > 0 && optionLetter < 256 && !longHelp))
    return "unknown option '-" + std::string(1, static_cast<char>(optionLetter)) + "'";
  const std::string name(element.substr(0, element.find('=')));
  if (code == ':') return "option '" + name + "' needs a value";
  if (optionLetter != 0) return "option '" + name + "' takes no value";
  if (LongOptionsStartingWith(name.substr(2)) > 1) return "option '" + name + "' is ambiguous";
  return "unknown option '" + name + "'";
}

}  // namespace

std::string CommandUsage(ScriptCommand command) {
  const TCommandShape* shape = ShapeOf(command);
  return shape != nullptr ? shape->Usage : std::string(kUsageLines);
}

TParsedArguments ParseScriptArguments(int argc, char* const argv[]) {
  TScriptRequest request;
  std::optional<ScriptCommand> command;
  bool typeChoice = false;
  // 0 starts getopt afresh, also for a second parse in the same process.
  optind = 0;
  opterr = 0;
  int code;
  while ((code = getopt_long(argc, argv, "+:hV", kOptions.data(), nullptr)) != -1) {
    if (code == '?' || code == ':') return Refuse(Misuse(code, argv[optind - 1], optopt));
    if (const std::optional<ScriptCommand> given = CommandOfCode(code)) {
      // --help and --version answer whatever else is given.
      if (*given == ScriptCommand::Help || *given == ScriptCommand::Version) {
        request.Command = *given;
        return {request, ""};
      }
      if (command) return Refuse("give one command at a time");
      command = given;
      continue;
    }
    switch (code) {
      case kRaw: request.Raw = true; break;
      case kClass: request.Class = optarg; typeChoice = true; break;
      case kSort: request.Sort = optarg; typeChoice = true; break;
      case kTable: request.Table = optarg; break;
      default: break;
    }
  }
  if (!command) return Refuse("no command given");
  request.Command = *command;
  for (int i = optind; i < argc; ++i) request.Operands.emplace_back(argv[i]);
  const TCommandShape& shape = *ShapeOf(*command);
  if (request.Operands.size() != shape.Operands || (request.Raw && !shape.TakesRaw) ||
      (typeChoice && !shape.TakesTypeChoice))
    return {std::nullopt, shape.Usage};
  return {request, ""};
}

}  // namespace app
