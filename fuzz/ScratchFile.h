#pragma once
// One scratch file per fuzzing process that each input is written to, since
// the data layer reads files by path. In memory where the host has it, so
// that the flushes of each save cost nothing.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fixtures/Builder.h"

namespace fuzzing {

// Removed with its files when the process ends normally.
class ScratchDir {
 public:
  ScratchDir() {
    std::string tmpl = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/varnok-fuzz-XXXXXX" : "/tmp/varnok-fuzz-XXXXXX";
    if (::mkdtemp(tmpl.data()) == nullptr) abort();
    path_ = tmpl;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

inline const std::string& ScratchDirectory() {
  static const ScratchDir dir;
  return dir.Path();
}

inline fixtures::Bytes PutInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
  fixtures::Bytes bytes(data, data + size);
  fixtures::WriteFileBytes(path, bytes);
  return bytes;
}

}  // namespace fuzzing
