#include "platform/system/NewFile.h"

#include "platform/system/HiddenName.h"

namespace sys {

namespace {

constexpr int kNameAttempts = 100;

// A hidden name in target's directory that nobody can guess ahead: short,
// so that a long target name cannot make it too long.
std::string TemporaryNameFor(const std::string& target) {
  return DirectoryPrefix(target) + ".varnok-" + UnguessableSuffix() + ".tmp";
}

int CreateTemporary(const std::string& target, File* file, std::string* name) {
  int e = ioFileExists;
  for (int i = 0; i < kNameAttempts && e == ioFileExists; ++i) {
    *name = TemporaryNameFor(target);
    e = file->Open(*name, OpenMode::CreateNew);
  }
  return e;
}

int Fill(File& file, const std::vector<std::uint8_t>& bytes, const NewFileOptions& options, FileIdentity* id) {
  if (!bytes.empty())
    if (const int e = file.Write(bytes.data(), bytes.size())) return e;
  // Owner before mode: a change of owner may clear mode bits.
  if (options.Owner != -1 || options.Group != -1)
    if (const int e = file.SetOwner(options.Owner, options.Group)) return e;
  if (const int e = file.SetMode(options.Mode & 0777)) return e;
  // One flush holds the contents and the mode and owner just set.
  if (const int e = file.Flush()) return e;
  return file.Identity(id);
}

}  // namespace

NewFileResult WriteNewFile(const std::string& target, const std::vector<std::uint8_t>& bytes,
                           const NewFileOptions& options) {
  NewFileResult result;
  File file;
  std::string temporary;
  result.Error = CreateTemporary(target, &file, &temporary);
  if (result.Error) {
    result.NotCreated = true;
    return result;
  }
  result.Error = Fill(file, bytes, options, &result.Written);
  const int closeError = file.Close();
  if (!result.Error) result.Error = closeError;
  if (!result.Error)
    result.Error = options.Replace ? RenameFile(temporary, target) : PlaceFile(temporary, target);
  if (result.Error) {
    RemoveFile(temporary);
    return result;
  }
  result.Placed = true;
  result.Error = FlushDirOf(target);
  return result;
}

}  // namespace sys
