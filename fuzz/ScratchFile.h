#pragma once
// One scratch file per fuzzing process that each input is written to, since
// the data layer reads files by path. In memory where the host has it, so
// that the flushes of each save cost nothing.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fixtures/Builder.h"

namespace fuzzing {

inline const std::string& ScratchDirectory() {
  static const std::string dir = [] {
    std::string tmpl = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/varnok-fuzz-XXXXXX" : "/tmp/varnok-fuzz-XXXXXX";
    if (::mkdtemp(tmpl.data()) == nullptr) abort();
    return tmpl;
  }();
  return dir;
}

inline fixtures::Bytes PutInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
  fixtures::Bytes bytes(data, data + size);
  fixtures::WriteFileBytes(path, bytes);
  return bytes;
}

}  // namespace fuzzing
