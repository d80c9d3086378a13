#pragma once
// A scratch directory per test; a clean program state and no armed faults
// before and after each test.
#include <string>

#include <gtest/gtest.h>

#include "gamedata/EquipmentTable.h"
#include "gamedata/SavedGame.h"
#include "platform/system/Fault.h"
#include "support/FaultSteps.h"
#include "support/TempDir.h"

namespace gamedatatest {

// A scratch directory per test.
class ScratchDir : public test::TempDir {
 public:
  ScratchDir() : test::TempDir("varnok-gamedata-") {}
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

using test::FaultStep;
using test::OpName;
using test::StepsOf;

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

}  // namespace gamedatatest
