#pragma once
// For tests that end a spooler's process group: whether the process whose id
// a file holds has ended (or is a zombie nobody reaps yet), waiting up to
// two seconds for a signal to arrive.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "support/TempDir.h"

namespace test {

inline bool ProcessEndedSoon(const std::string& pidFile) {
  const std::string pid = TempDir::Read(pidFile);
  if (pid.empty()) return false;
  const std::string stat = "/proc/" + pid.substr(0, pid.find('\n')) + "/stat";
  for (int i = 0; i < 100; ++i) {
    std::string fields;
    std::getline(std::ifstream(stat), fields);
    const std::size_t paren = fields.rfind(')');
    if (fields.empty() || (paren != std::string::npos && fields.compare(paren + 2, 1, "Z") == 0)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace test
