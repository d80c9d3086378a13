/*
 * Runs nine check boxes in a dialog and checks that the value is a bit mask, with bit i for item
 * i, and that keys, hot keys and clicks each toggle one bit.
 */
#include "ClusterFixture.h"

#include "platform/views/CheckBoxes.h"

namespace {

using namespace clustertest;

class CheckBoxesTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // Inserted last, the boxes get the focus, so the tests can send keys without selecting them.
    boxes = new Recording<tv::TCheckBoxes>({kClusterX, 2, 40, 5}, NineItems(), log);
    dialog->Insert(boxes);
  }
  Recording<tv::TCheckBoxes>* boxes = nullptr;
};

TEST_F(CheckBoxesTest, DataRecordIsABitMaskInTwoBytes) {
  EXPECT_EQ(boxes->DataSize(), 2u);
  // 1 + 16 + 256 = 273; bit 8 lies in the second byte, so both bytes must be read.
  const std::uint16_t mask = (1u << 0) | (1u << 4) | (1u << 8);
  boxes->SetData(&mask);
  for (int i = 0; i < boxes->ItemCount(); ++i) EXPECT_EQ(boxes->Mark(i), i % 4 == 0) << i;
  EXPECT_EQ(ClusterRow(0), " [X] Axe   [ ] Dart  [ ] Gore");
  EXPECT_EQ(ClusterRow(1), " [ ] Bow   [X] Edge  [ ] Hilt");
  EXPECT_EQ(ClusterRow(2), " [ ] Claw  [ ] Fang  [X] Iron");
}

// Items 0 and 7 are toggled twice and end up off, leaving item 3. Columns are 10 cells wide with 3
// items each, so a click at (22, 1) hits 2 * 3 + 1 = 7.
TEST_F(CheckBoxesTest, EveryWayOfPressingTogglesOneBit) {
  Key(screen::kbSpace);                 // item 0
  Key(screen::kbRight);                 // moves without changing the value
  Key(screen::kbSpace);                 // item 3
  Key(screen::kbAltH);                  // item 7
  Click({22, 1}, {22, 1});              // item 7 again
  Click({2, 0}, {2, 0});                // item 0 again
  EXPECT_EQ(log, "P0 M3 P3 P7 P7 P0 ");
  // Starts with all bits set, so GetData must clear those of unmarked items too.
  std::uint16_t out = 0xFFFF;
  boxes->GetData(&out);
  EXPECT_EQ(out, 1u << 3);
}

}  // namespace
