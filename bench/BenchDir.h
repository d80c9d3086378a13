#pragma once
// A scratch directory for a benchmark run, removed at the end.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "fixtures/Builder.h"

// Made under base (a directory on the filesystem the run measures).
class BenchDir {
 public:
  explicit BenchDir(const std::string& base = "/tmp") {
    std::string tmpl = base + "/varnok-bench-XXXXXX";
    if (::mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }
  std::string Put(const std::string& name, const fixtures::Bytes& bytes) const {
    fixtures::WriteFileBytes(path_ + "/" + name, bytes);
    return path_ + "/" + name;
  }

 private:
  std::string path_;
};
