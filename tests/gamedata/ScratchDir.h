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

using test::FaultStep;
using test::OpName;
using test::StepsOf;

}  // namespace gamedatatest
