/*
 * Answers the dialog's questions about names, partly from the text alone and partly from the
 * attributes AttrOf gets from the disk. For an entry that can be looked up, the archive bit marks
 * a regular file, and an entry with neither that bit nor the directory bit is special.
 */
#include "filedialogs/GameFilePaths.h"

#include <cstdint>

#include "platform/system/DirSearch.h"
#include "platform/system/File.h"
#include "platform/system/Paths.h"

namespace filedialogs {

namespace {

bool AttrOf(std::string_view path, std::uint8_t* attr) {
  return !path.empty() && sys::GetFileAttr(std::string(path), attr) == sys::ioOK;
}

}  // namespace

std::string CurrentDirWithSlash() {
  std::string dir;
  if (sys::GetCurrentDir(&dir) != sys::ioOK) dir = "/";
  return sys::WithSeparator(dir);
}

bool HasWildcards(std::string_view s) { return s.find_first_of("?*") != std::string_view::npos; }

std::string StripWildcards(std::string_view s) {
  std::string out;
  for (const char c : s)
    if (c != '?' && c != '*') out.push_back(c);
  return out;
}

bool IsValidPath(std::string_view p) {
  const std::string full = sys::FExpand(p);
  // The root is accepted here because IsDirectoryName refuses a trailing separator; "/games/" is
  // tested as "/games".
  if (sys::IsRoot(full)) return true;
  return IsDirectoryName(sys::WithoutSeparator(full));
}

bool IsDirectoryName(std::string_view s) {
  // As DOS searches, "X/" names no entry: the caller gets the wildcard.
  if (sys::EndsWithSeparator(s)) return false;
  std::uint8_t attr = 0;
  return AttrOf(s, &attr) && (attr & sys::faDirectory) != 0;
}

bool IsValidFileName(std::string_view f) {
  const std::string dir = sys::FSplit(f).dir;
  if (!dir.empty() && !IsValidPath(dir)) return false;
  return !sys::HasInvalidNameChar(f);
}

bool IsExistingFile(std::string_view f) {
  std::uint8_t attr = 0;
  return AttrOf(f, &attr) && (attr & sys::faArchive) != 0;
}

bool IsSpecialFile(std::string_view f) {
  std::uint8_t attr = 0;
  // A failed lookup gives false, so a new file's name is not taken for a device.
  return AttrOf(f, &attr) && (attr & (sys::faArchive | sys::faDirectory)) == 0;
}

}  // namespace filedialogs
