// A group hands an event to each subview in turn: a subview that an earlier
// one's handler removed or deleted meanwhile gets none of it, while the
// views still in the group do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/views/Group.h"
#include "support/UiHarness.h"

namespace {

// Counts the events it is handed; before its own count, takes its victim
// (if any) out of the group, deleting it when asked to.
class Counter : public tv::TView {
 public:
  explicit Counter(const tv::TRect& bounds) : TView(bounds) {
    options = tv::ofPreProcess;
    eventMask = 0xFFFF;
  }
  void HandleEvent(tv::TEvent&) override {
    if (victim != nullptr) {
      if (deleteVictim) owner->Delete(victim);
      else owner->Remove(victim);
      victim = nullptr;
    }
    ++seen;
  }

  Counter* victim = nullptr;
  bool deleteVictim = false;
  int seen = 0;
};

struct GroupCase {
  const char* name;
  std::uint16_t what;
  bool deleteVictim;
};

class GroupEventTest : public testing::TestWithParam<GroupCase> {};

TEST_P(GroupEventTest, AViewTakenOutMeanwhileGetsNothing) {
  const GroupCase& c = GetParam();
  test::UiHarness ui;
  auto* group = new tv::TGroup({0, 0, 40, 10});
  auto* remover = new Counter({0, 1, 10, 2});
  auto* victim = new Counter({0, 2, 10, 3});
  auto* last = new Counter({0, 3, 10, 4});
  remover->victim = victim;
  remover->deleteVictim = c.deleteVictim;
  group->Insert(remover);
  group->Insert(victim);
  group->Insert(last);
  ui.DeskTop().Insert(group);

  tv::TEvent event;
  event.what = c.what;
  if (c.what == tv::evKeyDown) event.keyDown.keyCode = 0x1E61;
  else event.message.command = 1000;
  group->HandleEvent(event);

  EXPECT_EQ(group->Subviews(), (std::vector<tv::TView*>{remover, last}));
  EXPECT_EQ(remover->seen, 1);
  EXPECT_EQ(last->seen, 1);
  if (!c.deleteVictim) {
    EXPECT_EQ(victim->seen, 0);
    EXPECT_EQ(victim->owner, nullptr);
    delete victim;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupEventTest,
                         testing::Values(GroupCase{"BroadcastRemoved", tv::evBroadcast, false},
                                         GroupCase{"BroadcastDeleted", tv::evBroadcast, true},
                                         GroupCase{"KeyRemoved", tv::evKeyDown, false},
                                         GroupCase{"KeyDeleted", tv::evKeyDown, true}),
                         [](const testing::TestParamInfo<GroupCase>& i) { return std::string(i.param.name); });

}  // namespace
