#pragma once
// A saved game's file during one read or write: every access is checked to
// lie wholly inside the file's size before it is made.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/system/File.h"

namespace gamedata {

class GameFile {
 public:
  int Open(const std::string& path);  // reading and writing, never created
  int TakeSize();                     // Size() is then valid
  std::uint64_t Size() const { return size_; }
  int ReadAt(std::uint64_t pos, void* buf, std::size_t n);
  int WriteAt(std::uint64_t pos, const void* buf, std::size_t n);
  int Close() { return file_.Close(); }

 private:
  bool Inside(std::uint64_t pos, std::size_t n) const;
  sys::File file_;
  std::uint64_t size_ = 0;
};

}  // namespace gamedata
