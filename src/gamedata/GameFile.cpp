/*
 * Gives checked access to a saved game, from the file or from bytes in memory. After Open,
 * TakeSize must come before any read or write, as the checks go by the size in id_; Over sets the
 * size itself.
 */
#include "gamedata/GameFile.h"

#include <cstring>

namespace gamedata {

int GameFile::Open(const std::string& path, sys::OpenMode mode) {
  bytes_ = nullptr;
  return file_.Open(path, mode);
}

int GameFile::TakeSize() { return file_.Identity(&id_); }

void GameFile::Over(const std::vector<std::uint8_t>& bytes) {
  id_ = sys::FileIdentity{};
  id_.Size = bytes.size();
  bytes_ = &bytes;
}

bool GameFile::Inside(std::uint64_t pos, std::size_t n) const {
  // Subtracts rather than adds, as pos + n could overflow: with size 100, pos 90 and n 20, 20
  // exceeds 10 and fails.
  return pos <= id_.Size && n <= id_.Size - pos;
}

int GameFile::ReadAll(std::vector<std::uint8_t>* bytes) {
  bytes->assign(static_cast<std::size_t>(id_.Size), 0);
  if (int e = ReadFromFile(0, bytes->data(), bytes->size())) return e;
  // Set only after a full read, so a failed one does not serve its zeros.
  bytes_ = bytes;
  return sys::ioOK;
}

int GameFile::ReadAt(std::uint64_t pos, void* buf, std::size_t n) {
  if (bytes_ == nullptr) return ReadFromFile(pos, buf, n);
  if (!Inside(pos, n)) return sys::ioReadError;
  if (n > 0) std::memcpy(buf, bytes_->data() + pos, n);
  return sys::ioOK;
}

int GameFile::ReadFromFile(std::uint64_t pos, void* buf, std::size_t n) {
  if (!Inside(pos, n)) return sys::ioReadError;
  return file_.ReadAt(pos, buf, n);
}

int GameFile::WriteAt(std::uint64_t pos, const void* buf, std::size_t n) {
  if (!Inside(pos, n)) return sys::ioWriteError;
  return file_.WriteAt(pos, buf, n);
}

}  // namespace gamedata
