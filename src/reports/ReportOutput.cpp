#include "reports/ReportOutput.h"

#include <memory>

#include "common/AppState.h"
#include "common/MessageBox.h"
#include "gamedata/ReadGame.h"
#include "platform/system/File.h"
#include "platform/system/FileIdentity.h"
#include "platform/system/NameCase.h"
#include "platform/system/OutputWait.h"
#include "platform/system/Paths.h"
#include "platform/system/TextFile.h"
#include "platform/views/View.h"
#include "reports/PrintWaitBox.h"

namespace reports {

namespace {

// A report must not replace the files the program works on: the next save
// would patch a text file, the table is read only at start-up, and the next
// start would take the report for the table's path. The reason, or "" for
// any other name.
std::string ProgramFileReason(const std::string& dest) {
  if (sys::IsPrinterName(dest) || sys::IsNulName(dest)) return "";
  if (common::GameDialog != nullptr && sys::SameFile(dest, common::GameFileName)) return "It is the open game.";
  if (sys::SameFile(dest, common::EquipmentPath)) return "It is the equipment table.";
  if (sys::SameFile(dest, common::ConfigFileName)) return "It is the configuration file.";
  return "";
}

// A file that may be another saved game, or whose other names would lose
// it, is replaced only when the user says so (Cancel has the focus): one
// named *.SAV, one with more than one name, one that holds a saved game.
bool MayReplace(const std::string& dest) {
  if (sys::IsPrinterName(dest) || sys::IsNulName(dest)) return true;
  const std::uint64_t names = sys::RegularFileNames(dest);
  if (names == 0) return true;
  if (!sys::EqualsNoCase(sys::FSplit(dest).ext, ".SAV") && names == 1 && !gamedata::HoldsSavedGame(dest))
    return true;
  // A path the expansion refuses (too long) is shown as typed.
  const std::string full = sys::FExpand(dest);
  const std::uint16_t answer =
      common::MessageBox(common::FitPath("Replace ", full.empty() ? dest : full, " with the report?"),
                         std::uint16_t{common::mbConfirmation} | common::mbYesButton | common::mbCancelButton);
  return answer == tv::cmYes;
}

// Writes text to dest; a DOS error number, and in *cause what the device
// could say about a failure.
int Write(const std::string& dest, std::string_view text, std::string* cause) {
  std::unique_ptr<sys::OutputDevice> out;
  if (const int error = sys::OpenOutput(dest, &out, cause)) return error;
  const int written = out->Write(text);
  const int closed = out->Close();
  *cause = out->Cause();
  return written != sys::ioOK ? written : closed;
}

}  // namespace

bool NamesNothing(std::string_view dest) { return dest.find_first_not_of(' ') == std::string_view::npos; }

bool SendReport(const std::string& dest, std::string_view text) {
  // The program's own files are refused before anything is opened.
  int error = sys::ioAccessDenied;
  std::string cause = ProgramFileReason(dest);
  sys::ClearCause();
  if (cause.empty()) {
    if (!MayReplace(dest)) return false;
    // Asking may have looked at files; only the write's own cause counts.
    sys::ClearCause();
    const PrintWaitBox wait;
    error = Write(dest, text, &cause);
    if (wait.WasCancelled()) {
      common::MessageBox("Printing was cancelled.", std::uint16_t{common::mbInformation} | common::mbOKButton);
      return false;
    }
  }
  if (error == sys::ioOK) return true;
  // Asked to quit meanwhile (a signal while the spooler ran): the program
  // ends at once and says what it kept; a box would only hold it up.
  if (sys::QuitRequested()) return false;
  const std::string message = common::FitPath("Error writing to ", dest, ".");
  common::MessageBox(cause.empty() ? common::WithCause(message) : message + "\r\x03" + cause,
                     std::uint16_t{common::mbError} | common::mbOKButton);
  return false;
}

}  // namespace reports
