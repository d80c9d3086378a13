/*
 * Gives a test real files on disk, with the constructor making the directory, Write and MakeDir
 * returning full paths built by operator/, and the destructor deleting the tree.
 */
#pragma once
// A fresh directory under /tmp per test, removed with everything in it.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace systest {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = "/tmp/varnok-system-XXXXXX";
    // mkdtemp replaces the XXXXXX inside tmpl itself, so path_ can be set only after this call.
    if (::mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory, without a trailing separator.
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

  std::string Write(const std::string& rel, const std::string& bytes) const {
    const std::string p = *this / rel;
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string MakeDir(const std::string& rel) const {
    const std::string p = *this / rel;
    std::filesystem::create_directories(p);
    return p;
  }
  static std::string Read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
};

}  // namespace systest
