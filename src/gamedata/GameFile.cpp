#include "gamedata/GameFile.h"

namespace gamedata {

int GameFile::Open(const std::string& path) {
  return file_.Open(path, sys::OpenMode::ReadWrite);
}

int GameFile::TakeSize() { return file_.Size(&size_); }

bool GameFile::Inside(std::uint64_t pos, std::size_t n) const {
  return pos <= size_ && n <= size_ - pos;
}

int GameFile::ReadAt(std::uint64_t pos, void* buf, std::size_t n) {
  if (!Inside(pos, n)) return sys::ioReadError;
  if (int e = file_.Seek(pos)) return e;
  return file_.ReadExact(buf, n);
}

int GameFile::WriteAt(std::uint64_t pos, const void* buf, std::size_t n) {
  if (!Inside(pos, n)) return sys::ioWriteError;
  if (int e = file_.Seek(pos)) return e;
  return file_.Write(buf, n);
}

}  // namespace gamedata
