/*
 * Drives radio buttons inside a dialog and compares the stored value, the focused item and the
 * drawn marks after data transfer, keys, Press calls and mouse clicks. The fixture inserts a
 * cluster of nine items before each test. A subclass whose hooks press another item shows that
 * value and focus stay together when Press is called again from within itself.
 */
#include "ClusterFixture.h"

#include <cstring>

#include "platform/views/RadioButtons.h"

namespace {

using namespace clustertest;

class RadioButtonsTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    radio = new tv::TRadioButtons({kClusterX, 2, 40, 5}, NineItems());
    dialog->Insert(radio);
  }
  tv::TRadioButtons* radio = nullptr;
};

TEST_F(RadioButtonsTest, DataRecordIsTheIndexInTwoBytes) {
  EXPECT_EQ(radio->DataSize(), 2u);
  const std::uint16_t five = 5;
  radio->SetData(&five);
  EXPECT_EQ(radio->sel, 5) << "the focused item follows the value";
  // Nine items fill three rows column by column, so item 5 is in the second column (5 / 3 = 1) and
  // the bottom row (5 % 3 = 2). Down goes on to item 6.
  EXPECT_EQ(ClusterRow(2).substr(10, 5), " (\x07) ");
  EXPECT_EQ(ClusterRow(0).substr(0, 5), " ( ) ");
  Key(screen::kbDown);
  std::uint16_t out = 0;
  radio->GetData(&out);
  EXPECT_EQ(out, 6);
}

TEST_F(RadioButtonsTest, PressTurnsOnlyThatItemOn) {
  radio->Press(3);
  radio->Press(7);
  for (int i = 0; i < radio->ItemCount(); ++i) EXPECT_EQ(radio->Mark(i), i == 7) << i;
  EXPECT_EQ(radio->sel, 7);
}

// Radio buttons that refuse item 1 from their own Press and MovedTo hooks by
// pressing item 0 again (as a side switch does when the other side is
// empty): the value and the focused item both end on item 0.
class Refusing : public tv::TRadioButtons {
 public:
  using TRadioButtons::TRadioButtons;
  void Press(int item) override {
    TRadioButtons::Press(item);
    Check(item);
  }
  void MovedTo(int item) override {
    TRadioButtons::MovedTo(item);
    Check(item);
  }

 private:
  // The recursion ends after one round: Press(0) comes back here with item 0, which does nothing.
  void Check(int item) {
    if (item == 1) Press(0);
  }
};

TEST_F(RadioButtonsTest, AHookThatPressesAnotherItemHasTheLastWord) {
  auto* refusing = new Refusing({kClusterX, 6, 40, 7}, {"Plyr 1", "Plyr 2"});
  dialog->Insert(refusing);
  Key(screen::kbRight);
  EXPECT_EQ(refusing->value, 0);
  EXPECT_EQ(refusing->sel, 0);
  driver.PushMouse(screen::InputKind::MouseDown, kClusterX + 13, 7);
  driver.PushMouse(screen::InputKind::MouseUp, kClusterX + 13, 7);
  Pump();
  EXPECT_EQ(refusing->value, 0);
  EXPECT_EQ(refusing->sel, 0);
  app.Redraw();
  EXPECT_EQ(driver.RowText(7).substr(kClusterX, 23), " (\x07) Plyr 1  ( ) Plyr 2");
}

}  // namespace
