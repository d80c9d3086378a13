/*
 * Reads and writes the one-line configuration file and tests whether a path opens. A read cuts the
 * line at the first CR or LF, which drops the ending WriteConfigLine adds. ReadConfigLineAt and
 * WriteConfigLine return their errors to the caller, while ReadConfigLine treats one as fatal.
 */
#include "app/ConfigFile.h"

#include "common/AppState.h"
#include "platform/system/FailureCause.h"
#include "platform/system/FatalError.h"
#include "platform/system/File.h"
#include "platform/system/Paths.h"

namespace app {

bool OpensForReading(const std::string& path) {
  sys::File file;
  if (file.Open(path, sys::OpenMode::ReadOnly) != sys::ioOK) return false;
  file.Close();
  return true;
}

int ReadConfigLineAt(const std::string& path, std::string* line) {
  sys::File file;
  // One byte more than a path may have, so a longer line shows as such.
  line->assign(sys::kMaxPath + 1, '\0');
  std::size_t got = 0;
  int error = file.Open(path, sys::OpenMode::ReadOnly);
  if (error == sys::ioOK) error = file.Read(line->data(), line->size(), &got);
  if (error == sys::ioOK) error = file.Close();
  // After a failed open, read or close the line is empty, so the filler zeros or a partial read
  // cannot pass for a path.
  line->resize(error == sys::ioOK ? got : 0);
  const std::size_t end = line->find_first_of("\r\n");
  if (end != std::string::npos) line->resize(end);
  return error;
}

std::string ReadConfigLine() {
  std::string line;
  if (int error = ReadConfigLineAt(ConfigFileName, &line)) sys::FatalIoError(error, ConfigFileName);
  return line;
}

int WriteConfigLine(const std::string& line) {
  sys::ClearCause();
  sys::File file;
  const std::string text = line + "\r\n";
  // The user's configuration directory is made only when a file goes there.
  const int dirError = sys::MakeDirs(sys::FSplit(ConfigFileName).dir);
  int error = file.Open(ConfigFileName, sys::OpenMode::Create);
  // A directory that could not be made matters only if the open fails too; its cause is then the
  // one reported.
  if (error != sys::ioOK) return dirError != 0 ? sys::Fail(error, dirError) : error;
  error = file.Write(text.data(), text.size());
  const int closed = file.Close();
  // The file is closed even after a failed write, whose error then takes precedence.
  return error != sys::ioOK ? error : closed;
}

}  // namespace app
