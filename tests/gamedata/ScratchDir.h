#pragma once
// A scratch directory per test; a clean program state and no armed faults
// before and after each test.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gamedata/EquipmentTable.h"
#include "gamedata/SavedGame.h"
#include "platform/system/Fault.h"
#include "support/TempDir.h"

namespace gamedatatest {

// A scratch directory per test.
class ScratchDir : public test::TempDir {
 public:
  ScratchDir() : test::TempDir("/tmp/varnok-gamedata-") {}
};

class CleanState : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    sys::ClearFaults();
    gamedata::ResetSavedGame();
    gamedata::ResetEquipmentTable();
  }
  ScratchDir dir_;
};

// Each I/O operation the file layer can fail, with the error a fault gives.
struct FaultStep {
  sys::FaultOp op;
  int nth;
};

inline std::vector<FaultStep> StepsOf(const std::function<void()>& run) {
  sys::ClearFaults();
  run();
  std::vector<FaultStep> steps;
  for (auto op : {sys::FaultOp::Open, sys::FaultOp::Read, sys::FaultOp::Write, sys::FaultOp::Seek,
                  sys::FaultOp::Close, sys::FaultOp::Flush, sys::FaultOp::Rename, sys::FaultOp::Remove}) {
    for (int n = 1; n <= sys::FaultCalls(op); ++n) steps.push_back({op, n});
  }
  sys::ClearFaults();
  return steps;
}

// Reading a file opens, reads and closes it and changes no file: every
// fault loop over such steps then fails each kind of call a read makes.
inline void ExpectOnlyReads(const std::vector<FaultStep>& steps) {
  const auto has = [&](sys::FaultOp op) {
    for (const FaultStep& s : steps)
      if (s.op == op) return true;
    return false;
  };
  for (auto op : {sys::FaultOp::Open, sys::FaultOp::Read, sys::FaultOp::Close})
    EXPECT_TRUE(has(op)) << static_cast<int>(op);
  for (auto op : {sys::FaultOp::Write, sys::FaultOp::Flush, sys::FaultOp::Rename, sys::FaultOp::Remove})
    EXPECT_FALSE(has(op)) << static_cast<int>(op);
}

inline const char* OpName(sys::FaultOp op) {
  switch (op) {
    case sys::FaultOp::Open: return "open";
    case sys::FaultOp::Read: return "read";
    case sys::FaultOp::Write: return "write";
    case sys::FaultOp::Seek: return "seek";
    case sys::FaultOp::Flush: return "flush";
    case sys::FaultOp::Rename: return "rename";
    case sys::FaultOp::Remove: return "remove";
    default: return "close";
  }
}

}  // namespace gamedatatest
