/*
 * Checks MemoryDriver, a screen held in memory with an input queue and a clock that the tests
 * control. Cells written with Put are read back as text rows and attributes, while pushed events
 * and resizes come out through Poll.
 */
#include "platform/screen/MemoryDriver.h"

#include <gtest/gtest.h>

#include "platform/screen/KeyCodes.h"

namespace screen {
namespace {

TEST(MemoryDriverTest, PutClipsToTheScreen) {
  MemoryDriver d(5, 2);
  const Cell cells[] = {{'a', 0x1F}, {'b', 0x1F}, {'c', 0x2E}, {'d', 0x2E}};
  d.Put(-1, 0, cells, 4);  // 'a' falls off the left edge
  d.Put(3, 1, cells, 4);   // 'c', 'd' fall off the right edge
  d.Put(0, 2, cells, 4);   // below the screen
  d.Put(0, -1, cells, 4);  // above the screen
  EXPECT_EQ(d.Rows(), (std::vector<std::string>{"bcd  ", "   ab"}));
  EXPECT_EQ(d.AttrAt(0, 0), 0x1F);
  // The first Put starts at column -1, so 'b' lands in column 0 and 'c', with its own attribute,
  // in column 1. Column 4 was never written and keeps 0x07.
  EXPECT_EQ(d.AttrAt(1, 0), 0x2E);
  EXPECT_EQ(d.AttrAt(4, 0), 0x07);
  // Reading outside the screen gives a default Cell.
  EXPECT_EQ(d.At(9, 9), Cell{});
}

TEST(MemoryDriverTest, QueueAndClockAreTheTests) {
  MemoryDriver d;
  EXPECT_EQ(d.Poll(-1).kind, InputKind::None);  // empty: returns at once
  d.PushKey(kbAltX);
  d.PushMouse(InputKind::MouseDown, 3, 4, mbRightButton);
  InputEvent key = d.Poll(0);
  EXPECT_EQ(key.kind, InputKind::Key);
  EXPECT_EQ(key.keyCode, kbAltX);
  // Events leave in the order they were pushed.
  InputEvent mouse = d.Poll(0);
  EXPECT_EQ(mouse.kind, InputKind::MouseDown);
  EXPECT_EQ(mouse.x, 3);
  EXPECT_EQ(mouse.y, 4);
  EXPECT_EQ(mouse.buttons, mbRightButton);
  EXPECT_FALSE(d.HasPendingInput());
  d.Advance(250);
  d.Advance(50);
  EXPECT_EQ(d.NowMs(), 300u);
}

TEST(MemoryDriverTest, ResizeKeepsWhatFitsAndQueuesAnEvent) {
  MemoryDriver d(4, 2);
  const Cell row[] = {{'w', 7}, {'x', 7}, {'y', 7}, {'z', 7}};
  d.Put(0, 0, row, 4);
  d.Put(0, 1, row, 4);
  // Columns 2 and 3 are cut off, and the added third row is blank.
  d.Resize(2, 3);
  EXPECT_EQ(d.Width(), 2);
  EXPECT_EQ(d.Height(), 3);
  EXPECT_EQ(d.Rows(), (std::vector<std::string>{"wx", "wx", "  "}));
  EXPECT_EQ(d.Poll(0).kind, InputKind::Resize);
}

TEST(MemoryDriverTest, CursorAndRowBytesAreReadable) {
  MemoryDriver d(3, 1);
  const Cell cells[] = {{0xC9, 7}, {0x00, 7}, {0xFE, 7}};
  d.Put(0, 0, cells, 3);
  // The length is given because the row holds a NUL byte, which must come back unchanged.
  EXPECT_EQ(d.RowText(0), std::string("\xC9\x00\xFE", 3));
  d.SetCursor(2, 0, true);
  EXPECT_EQ(d.CursorX(), 2);
  EXPECT_EQ(d.CursorY(), 0);
  EXPECT_TRUE(d.CursorVisible());
}

}  // namespace
}  // namespace screen
