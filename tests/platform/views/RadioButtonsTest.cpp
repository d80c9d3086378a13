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

}  // namespace
