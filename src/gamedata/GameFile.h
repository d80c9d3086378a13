#pragma once
// A saved game's file during one read or write: every access is checked to
// lie wholly inside the file's size before it is made. Once ReadAll has
// taken the whole file, reads are served from those bytes, so every value
// comes from one and the same look at the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/File.h"

namespace gamedata {

// A saved game is about 100 KB; far larger files are never held in memory.
inline constexpr std::uint64_t kMaxHeldFileSize = 64u << 20;

class GameFile {
 public:
  // Reading and writing (or reading only), never created.
  int Open(const std::string& path, sys::OpenMode mode = sys::OpenMode::ReadWrite);
  int TakeSize();                     // Size() and Identity() are then valid
  // No file: ReadAt serves bytes, as after ReadAll, which must outlive this.
  void Over(const std::vector<std::uint8_t>& bytes);
  std::uint64_t Size() const { return id_.Size; }
  const sys::FileIdentity& Identity() const { return id_; }
  // The whole file into bytes; later ReadAt calls read from them.
  int ReadAll(std::vector<std::uint8_t>* bytes);
  int ReadAt(std::uint64_t pos, void* buf, std::size_t n);
  // Always from the file itself, never from the bytes ReadAll took.
  int ReadFromFile(std::uint64_t pos, void* buf, std::size_t n);
  int WriteAt(std::uint64_t pos, const void* buf, std::size_t n);
  // The game is patched in place, its size never changes: its data is what
  // a flush waits for.
  int Flush() { return file_.FlushData(); }
  int Close() { return file_.Close(); }

 private:
  bool Inside(std::uint64_t pos, std::size_t n) const;
  sys::File file_;
  sys::FileIdentity id_;
  const std::vector<std::uint8_t>* bytes_ = nullptr;
};

}  // namespace gamedata
