// Focus among a dialog's controls: Tab and Shift+Tab follow insertion order,
// skipping views that cannot take the focus; focus changes are broadcast.
#include <gtest/gtest.h>

#include <algorithm>

#include "Probe.h"
#include "support/UiHarness.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"

namespace {

using screen::kbShiftTab;
using screen::kbTab;

// Plain views lack ofSelectable; Hidden and Disabled ones have it, but their state keeps the focus
// away.
enum Kind { Selectable, Plain, Hidden, Disabled };

struct TabCase {
  const char* name;
  std::vector<Kind> views;
  int first;  // index selected before the keys
  std::vector<std::uint16_t> keys;
  // Runs parallel to keys and needs an entry for each of them.
  std::vector<int> expected;  // index of the current view after each key
};

std::string CaseName(const testing::TestParamInfo<TabCase>& c) { return c.param.name; }

class TabOrderTest : public testing::TestWithParam<TabCase> {};

// Builds one probe per entry of views, queues the keys with a check after each, and runs them all
// at the end.
TEST_P(TabOrderTest, FollowsInsertionOrder) {
  const TabCase& c = GetParam();
  test::UiHarness ui;
  auto* dialog = new tv::TDialog({0, 0, 40, 12}, "Tabs");
  std::vector<test::Probe*> probes;
  for (std::size_t i = 0; i < c.views.size(); ++i) {
    const int y = 1 + static_cast<int>(i);
    auto* p = new test::Probe({2, y, 20, y + 1}, c.views[i] == Plain ? 0 : tv::ofSelectable);
    if (c.views[i] == Hidden) p->Hide();
    if (c.views[i] == Disabled) p->SetState(tv::sfDisabled, true);
    dialog->Insert(p);
    probes.push_back(p);
  }
  // Has to follow the loop, since each selectable view becomes current when it is inserted.
  probes[static_cast<std::size_t>(c.first)]->Select();
  ui.DeskTop().Insert(dialog);
  for (std::size_t k = 0; k < c.keys.size(); ++k) {
    // k is captured by value because the checks run inside ui.Run(), when the loop variable is
    // gone.
    ui.Key(c.keys[k]).Then([&, k] {
      auto it = std::find(probes.begin(), probes.end(), dialog->current);
      // Inside the lambda a failed ASSERT leaves only this check, before current is dereferenced;
      // the later keys still run.
      ASSERT_NE(it, probes.end());
      EXPECT_EQ(it - probes.begin(), c.expected[k]) << "after key " << k;
      EXPECT_TRUE(dialog->current->GetState(tv::sfFocused));
    });
  }
  ui.Run();
}

// In SkipsPlainHiddenDisabled, Tab from 0 passes over 1, 2 and 3 to reach 4, then wraps to 0. In
// ShiftTabSkipsToo, going back from 0 wraps past hidden 3 to 2, then past disabled 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabOrderTest,
    testing::Values(
        TabCase{"TabWraps", {Selectable, Selectable, Selectable}, 0, {kbTab, kbTab, kbTab}, {1, 2, 0}},
        TabCase{"ShiftTabWraps", {Selectable, Selectable, Selectable}, 0, {kbShiftTab, kbShiftTab}, {2, 1}},
        TabCase{"SkipsPlainHiddenDisabled",
                {Selectable, Plain, Hidden, Disabled, Selectable}, 0, {kbTab, kbTab}, {4, 0}},
        TabCase{"ShiftTabSkipsToo",
                {Selectable, Disabled, Selectable, Hidden}, 0, {kbShiftTab, kbShiftTab}, {2, 0}},
        TabCase{"AloneStays", {Selectable, Plain}, 0, {kbTab}, {0}}),
    CaseName);

TEST(FocusTest, InsertSelectsTheLastSelectableView) {
  test::UiHarness ui;
  auto* dialog = new tv::TDialog({0, 0, 40, 12}, "Order");
  auto* a = new test::Probe({1, 1, 5, 2});
  auto* b = new test::Probe({1, 2, 5, 3});
  // Comes after b but is not selectable, so b must stay current.
  auto* plain = new test::Probe({1, 3, 5, 4}, 0);
  dialog->Insert(a);
  dialog->Insert(b);
  dialog->Insert(plain);
  EXPECT_EQ(dialog->current, b);
  EXPECT_TRUE(b->GetState(tv::sfSelected));
  EXPECT_FALSE(a->GetState(tv::sfSelected));
  // This dialog never went into the desktop, so the test deletes it itself.
  delete dialog;
}

TEST(FocusTest, FocusChangesAreBroadcastToTheOwner) {
  test::UiHarness ui;
  auto* dialog = new tv::TDialog({0, 0, 40, 12}, "Broadcasts");
  auto* a = new test::Probe({1, 1, 5, 2});
  // Not selectable, so it can listen without taking part in the focus change.
  auto* watcher = new test::Probe({1, 3, 5, 4}, 0);
  auto* b = new test::Probe({1, 2, 5, 3});
  dialog->Insert(a);
  dialog->Insert(watcher);
  dialog->Insert(b);
  a->Select();
  ui.DeskTop().Insert(dialog);
  // Drops what was recorded during setup, leaving the two broadcasts of the change itself: the
  // release comes before the receipt.
  watcher->broadcasts.clear();
  b->Focus();
  EXPECT_TRUE(b->GetState(tv::sfFocused));
  EXPECT_FALSE(a->GetState(tv::sfFocused));
  EXPECT_EQ(watcher->broadcasts,
            (std::vector<std::uint16_t>{tv::cmReleasedFocus, tv::cmReceivedFocus}));
}

TEST(FocusTest, ValidatingViewCanRefuseToLoseTheFocus) {
  test::UiHarness ui;
  auto* dialog = new tv::TDialog({0, 0, 40, 12}, "Keep");
  auto* a = new test::Probe({1, 1, 5, 2}, tv::ofSelectable | tv::ofValidate);
  auto* b = new test::Probe({1, 2, 5, 3});
  dialog->Insert(a);
  dialog->Insert(b);
  a->Select();
  ui.DeskTop().Insert(dialog);
  // While accept is false, a refuses to give up the focus: b->Focus() must return false and leave
  // current unchanged. Setting it back shows that the refusal is not permanent.
  a->accept = false;
  EXPECT_FALSE(b->Focus());
  EXPECT_EQ(dialog->current, a);
  a->accept = true;
  EXPECT_TRUE(b->Focus());
  EXPECT_EQ(dialog->current, b);
}

// A click on an unfocused view normally only selects it; ofFirstClick also delivers that click to
// the view.
TEST(FocusTest, ClickSelectsAndFirstClickPassesTheClickOn) {
  test::UiHarness ui;
  auto* dialog = new tv::TDialog({0, 0, 40, 12}, "Clicks");
  auto* plainClick = new test::Probe({2, 2, 10, 3});
  auto* firstClick = new test::Probe({2, 4, 10, 5}, tv::ofSelectable | tv::ofFirstClick);
  auto* other = new test::Probe({2, 6, 10, 7});
  dialog->Insert(plainClick);
  dialog->Insert(firstClick);
  // Inserted last, so it is current at the start and both clicked views are still unfocused.
  dialog->Insert(other);
  ui.DeskTop().Insert(dialog);  // at 0,0 of the desktop: screen row = desktop row + 1
  // Screen row 3 is dialog row 2, plainClick, and row 5 is row 4, firstClick. The latter gets both
  // its clicks: the first through ofFirstClick, the second because it is already selected.
  ui.Click(3, 3).Click(3, 5).Click(3, 5).Run();
  EXPECT_EQ(dialog->current, firstClick);
  EXPECT_TRUE(plainClick->clicks.empty());  // selected by the click, which stopped there
  EXPECT_EQ(firstClick->clicks.size(), 2u);
  // The probe records the position in screen coordinates, not its own.
  EXPECT_EQ(firstClick->clicks[0].where, (tv::TPoint{3, 5}));
}

}  // namespace
