/*
 * Runs the commands that need no screen, from the arguments to the exit status. RunScript parses,
 * answers help and version itself, and passes other requests to Run, which loads the table and
 * then calls the function for the command. Those functions write nothing: they return a
 * TCommandResult, and RunScript sends its notes first and then either the trouble or the text.
 */
#include "app/ScriptCommands.h"

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include "app/CommandLine.h"
#include "app/GameJson.h"
#include "app/OpenedGame.h"
#include "app/ScriptArguments.h"
#include "app/ScriptInput.h"
#include "browser/DisplayList.h"
#include "editor/GameDialog.h"
#include "gamedata/GameChanges.h"
#include "gamedata/NameTables.h"
#include "platform/system/FailureCause.h"
#include "platform/system/NameCase.h"
#include "platform/system/TerminalText.h"
#include "reports/GameReport.h"
#include "reports/TypeSpecsReport.h"

namespace app {

namespace {

// What a command gives: the text for standard output and its status, or
// the message of the trouble that stopped it; and the lines for standard
// error that come first in either case.
struct TCommandResult {
  std::string Text;
  // Becomes the exit status, unless writing Text fails.
  int Status = 0;
  // When this is not empty RunScript writes it in place of Text. It is kept without a line end and
  // as composed; TerminalText is applied when it is written.
  std::string Trouble;
  // Holds finished lines, already passed through TerminalText and each with its line end, so that
  // a command loading two games can append to it.
  std::string Notes;
};

TCommandResult Output(std::string text) {
  TCommandResult result;
  result.Text = std::move(text);
  return result;
}

TCommandResult Trouble(std::string message) {
  TCommandResult result;
  result.Status = kScriptTrouble;
  result.Trouble = std::move(message);
  return result;
}

// Loads the game the operand names, keeping the note about its journal.
bool LoadGameFor(const std::string& operand, TScriptGame* game, TCommandResult* result) {
  std::string note;
  const bool loaded = LoadScriptGame(operand, game, &result->Trouble, &note);
  // The note is kept before the outcome is looked at, so it reaches standard error also when the
  // load failed.
  if (!note.empty()) result->Notes += sys::TerminalText(note) + "\n";
  if (!loaded) result->Status = kScriptTrouble;
  return loaded;
}

// The names a choice accepts, for its message: "All, Heavy infantry, ...".
template <typename Names>
std::string NameList(std::string_view first, const Names& names) {
  std::string list(first);
  // The separator depends on the list so far: an empty first gives no leading comma, which the
  // sort orders need as they have no "All".
  for (std::string_view name : names) list.append(list.empty() ? "" : ", ").append(name);
  return list;
}

TCommandResult Report(const TScriptRequest& request) {
  TCommandResult result;
  const auto loaded = std::make_unique<TScriptGame>();
  if (!LoadGameFor(request.Operands[0], loaded.get(), &result)) return result;
  // What Print game writes right after the game is opened.
  const std::string title = editor::OpenedTitle(loaded->Game);
  // A reference, not a copy: ShowAsOpened changes the loaded game itself, which serves this one
  // report.
  gamedata::TSavedGame& shown = loaded->Game;
  ShowAsOpened(shown);
  if (request.Raw) {
    result.Text = reports::GameReportText(loaded->FullPath, title, shown);
    return result;
  }
  std::vector<std::string> lines = reports::GameReportLines(loaded->FullPath, title, shown);
  // The first line is the host's path, not the game's text: it stays as the
  // host spells it, with control bytes made harmless.
  result.Text = sys::TerminalText(lines.front()) + "\n";
  // The path is in Text already; left in lines it would appear a second time, treated as game
  // text.
  lines.erase(lines.begin());
  result.Text += ToolText(lines);
  return result;
}

TCommandResult Types(const TScriptRequest& request) {
  std::uint16_t classFilter = 0;
  std::string classHeading = "All";
  // "All" in any case is the same as no --class: the filter stays 0.
  if (request.Class && !sys::EqualsNoCase(*request.Class, "All")) {
    std::size_t k = 0;
    while (k < gamedata::ClassNames.size() && !sys::EqualsNoCase(*request.Class, gamedata::ClassNames[k])) ++k;
    if (k == gamedata::ClassNames.size())
      return Trouble("varnok: no class '" + *request.Class + "': " + NameList("All", gamedata::ClassNames));
    // Filter 0 is taken by "All", so classes count from 1: the third name has k 2 and filter 3.
    classFilter = static_cast<std::uint16_t>(k + 1);
    // The heading takes the table's spelling, whatever case the user typed.
    classHeading = gamedata::ClassNames[k];
  }
  std::uint16_t sortBy = browser::kSortDescription;
  if (request.Sort) {
    std::size_t k = 0;
    while (k < browser::SortOrderNames.size() && !sys::EqualsNoCase(*request.Sort, browser::SortOrderNames[k])) ++k;
    if (k == browser::SortOrderNames.size())
      return Trouble("varnok: no order '" + *request.Sort + "': " + NameList("", browser::SortOrderNames));
    // Unlike the class, an order is its plain index, with no shift: the first name gives 0. The
    // heading below is looked up with the same number.
    sortBy = static_cast<std::uint16_t>(k);
  }
  const auto entries = browser::BuildDisplayList(sortBy, classFilter);
  const std::string orderHeading(browser::SortOrderNames[sortBy]);
  if (request.Raw) return Output(reports::TypeSpecsReportText(*entries, classHeading, orderHeading));
  return Output(ToolText(reports::TypeSpecsReportLines(*entries, classHeading, orderHeading, false)));
}

TCommandResult Diff(const TScriptRequest& request) {
  TCommandResult result;
  const auto old = std::make_unique<TScriptGame>(), now = std::make_unique<TScriptGame>();
  // The second game is not loaded when the first fails, so the result holds one trouble at most,
  // while the notes of both loads add up in operand order.
  if (!LoadGameFor(request.Operands[0], old.get(), &result) || !LoadGameFor(request.Operands[1], now.get(), &result))
    return result;
  // The images hold pointers into the two loaded games, which must stay alive and in place until
  // the last use of from and to.
  const gamedata::TGameImage from{&old->Game, &old->Game.File.Bytes};
  const gamedata::TGameImage to{&now->Game, &now->Game.File.Bytes};
  const gamedata::TGameChanges changes = gamedata::GameChanges(from, to);
  // Both files as they are: what a save of the first would also write is a
  // difference like any other here.
  std::vector<const gamedata::TFieldChange*> all;
  // The list all holds addresses of elements in changes, so changes must not be altered until the
  // lines are made.
  for (const auto* list : {&changes.Changes, &changes.SaveMade})
    for (const gamedata::TFieldChange& change : *list) all.push_back(&change);
  // Merges both lists into file order. Being stable, it keeps an entry of Changes ahead of one of
  // SaveMade at the same position: 10 and 40 with 12 and 40 come out as 10, 12, 40, 40, the
  // SaveMade one last.
  std::stable_sort(all.begin(), all.end(), [](const auto* a, const auto* b) { return a->Pos < b->Pos; });
  std::vector<std::string> lines;
  for (const gamedata::TFieldChange* change : all) lines.push_back(gamedata::ChangeLine(*change));
  if (const std::size_t other = gamedata::OtherBytes(from, to); other > 0)
    lines.push_back(std::to_string(other) + " other bytes differ");
  result.Text = ToolText(lines);
  result.Status = all.empty() ? 0 : 1;
  return result;
}

TCommandResult Json(const TScriptRequest& request) {
  TCommandResult result;
  const auto game = std::make_unique<TScriptGame>();
  if (LoadGameFor(request.Operands[0], game.get(), &result)) result.Text = GameJson(game->FullPath, game->Game);
  return result;
}

TCommandResult Run(const TScriptRequest& request, const std::string& programDir) {
  std::string why;
  // The table comes before any command runs, and a failure here ends the request before a game is
  // opened.
  if (!LoadScriptTable(request.Table, programDir, &why)) return Trouble(why);
  switch (request.Command) {
    case ScriptCommand::Report: return Report(request);
    case ScriptCommand::Types: return Types(request);
    case ScriptCommand::Diff: return Diff(request);
    case ScriptCommand::Json: return Json(request);
    // RunScript answers these two before it calls Run; the cases complete the switch and lead to
    // the empty result below.
    case ScriptCommand::Help:
    case ScriptCommand::Version: break;
  }
  return TCommandResult();
}

// The caller picks the status, as help and version fail with 1 and the other commands with
// kScriptTrouble. A failure to write this message is ignored: there is no further stream to report
// it on.
int WriteFailed(const TScriptStreams& streams, int error, int status) {
  (void)WriteAll(streams.Err, "varnok: cannot write to standard output: " + sys::CauseText(error) + "\n");
  return status;
}

}  // namespace

int RunScript(int argc, char* const argv[], const std::string& programDir, const TScriptStreams& streams) {
  const TParsedArguments parsed = ParseScriptArguments(argc, argv);
  if (!parsed.Request) {
    (void)WriteAll(streams.Err, parsed.Refusal);
    return kScriptTrouble;
  }
  const TScriptRequest& request = *parsed.Request;
  // Answered before Run, so both work without a table that can be loaded.
  if (request.Command == ScriptCommand::Help || request.Command == ScriptCommand::Version) {
    const std::string_view text = request.Command == ScriptCommand::Help ? kHelpText : kVersionText;
    const int error = WriteAll(streams.Out, text);
    return error == 0 ? 0 : WriteFailed(streams, error, 1);
  }
  // Tested before any loading. Only standard output matters here, as the report's bytes go nowhere
  // else.
  if (request.Raw && isatty(streams.Out)) {
    (void)WriteAll(streams.Err,
                   "varnok: --raw writes bytes a terminal would obey: send them to a file or a pipe\n");
    return kScriptTrouble;
  }
  TCommandResult result;
  try {
    result = Run(request, programDir);
  } catch (const std::exception& e) {  // out of memory, or the like: told, never an abort
    result = Trouble(std::string("varnok: ") + e.what());
  }
  (void)WriteAll(streams.Err, result.Notes);
  if (!result.Trouble.empty()) {
    (void)WriteAll(streams.Err, sys::TerminalText(result.Trouble) + "\n");
    return result.Status;
  }
  const int error = WriteAll(streams.Out, result.Text);
  // The command's own status stands only when the text was written: a Diff that found changes
  // gives 1, but kScriptTrouble if its output failed.
  return error == 0 ? result.Status : WriteFailed(streams, error, kScriptTrouble);
}

}  // namespace app
