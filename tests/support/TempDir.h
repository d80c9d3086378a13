#pragma once
// A fresh directory per test in the temporary directory ($TMPDIR, else
// /tmp), removed with everything in it.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test {

// The directory for scratch files: $TMPDIR when it is set, else /tmp;
// without a trailing separator.
inline std::string TempBase() {
  const char* env = std::getenv("TMPDIR");
  std::string base = env != nullptr && *env != '\0' ? env : "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base;
}

class TempDir {
 public:
  // The directory's name is prefix and six random characters.
  explicit TempDir(const std::string& prefix = "varnok-") {
    std::string tmpl = TempBase() + "/" + prefix + "XXXXXX";
    if (::mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory, without a trailing separator.
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

  // Writes a file (and the directories it needs); returns its path.
  std::string Write(const std::string& rel, const std::string& bytes) const {
    const std::string p = *this / rel;
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string Put(const std::string& rel, const std::vector<std::uint8_t>& bytes) const {
    return Write(rel, std::string(bytes.begin(), bytes.end()));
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

}  // namespace test
