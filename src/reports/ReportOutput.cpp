#include "reports/ReportOutput.h"

#include <memory>

#include "common/AppState.h"
#include "common/MessageBox.h"
#include "platform/system/File.h"
#include "platform/system/FileIdentity.h"
#include "platform/system/TextFile.h"

namespace reports {

namespace {

// A report must not replace the files the program works on: the next save
// would patch a text file, and the table is read only at start-up.
bool IsProgramFile(const std::string& dest) {
  if (sys::IsPrinterName(dest) || sys::IsNulName(dest)) return false;
  if (common::GameDialog != nullptr && sys::SameFile(dest, common::GameFileName)) return true;
  return sys::SameFile(dest, common::EquipmentPath);
}

int Write(const std::string& dest, std::string_view text) {
  if (IsProgramFile(dest)) return sys::ioAccessDenied;
  std::unique_ptr<sys::OutputDevice> out;
  if (const int error = sys::OpenOutput(dest, &out)) return error;
  const int written = out->Write(text);
  const int closed = out->Close();
  return written != sys::ioOK ? written : closed;
}

}  // namespace

bool NamesNothing(std::string_view dest) { return dest.find_first_not_of(' ') == std::string_view::npos; }

bool SendReport(const std::string& dest, std::string_view text) {
  sys::ClearCause();
  if (Write(dest, text) == sys::ioOK) return true;
  common::MessageBox(common::WithCause("Error writing to " + dest + "."),
                     std::uint16_t{common::mbError} | common::mbOKButton);
  return false;
}

}  // namespace reports
