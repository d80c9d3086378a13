// The numeric input lines in a dialog on the memory screen: range checks on
// Tab and on validation with the message naming the label, the characters
// let through, data exchange with clamping, the right-click hint.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/MessageBoxText.h"
#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "platform/views/Label.h"
#include "support/UiHarness.h"

namespace {

using controls::nfBlankIsZero;
using controls::nfHexDisplay;
using controls::nfHexInput;
using controls::TLongInputLine;
using controls::TWordInputLine;
using test::BoxText;

// Chooses which of the two field classes a case builds, so that one table can cover both.
enum class Kind { Long, Word };

// A dialog with the field under test (screen row 3, columns 2 to 11), its
// label when it has one, and a second field after it to Tab to.
struct FieldDialog {
  FieldDialog(test::UiHarness& ui, Kind kind, std::int32_t min, std::int32_t max, std::uint16_t flags,
              const char* label, int maxLen = 6) {
    // The dialog starts at the desktop's left edge, and the desktop's first row is screen row 1.
    // Row 2 of the dialog is therefore screen row 3, where the clicks and screen checks expect the
    // field.
    dialog = new tv::TDialog({0, 0, 40, 12}, "Fields");
    if (kind == Kind::Long)
      field = new TLongInputLine({2, 2, 12, 3}, maxLen, min, max, flags);
    else
      field = new TWordInputLine({2, 2, 12, 3}, maxLen, static_cast<std::uint16_t>(min),
                                 static_cast<std::uint16_t>(max), flags);
    // The field goes in before the second one, so that Tab leads from it to next.
    dialog->Insert(field);
    // The label is linked to the field, which is how the range message gets the name in its first
    // line. Without a label that line is empty.
    if (label != nullptr) dialog->Insert(new tv::TLabel({14, 2, 30, 3}, label, field));
    next = new tv::TInputLine({2, 4, 12, 5}, 5);
    dialog->Insert(next);
    // Makes the field current, so that the script's first key goes to it and not to the line
    // inserted last.
    field->Select();
    ui.DeskTop().Insert(dialog);
  }
  tv::TDialog* dialog;
  tv::TInputLine* field;
  tv::TInputLine* next;
};

// Equal to what BoxText returns while no box is open.
const std::vector<std::string> kNoBox;

struct RangeCase {
  const char* what;
  Kind kind;
  std::int32_t min, max;
  std::uint16_t flags;
  const char* label;
  const char* text;
  std::uint16_t key;  // Tab or Shift+Tab; kbNoKey: the dialog is validated with cmOK
  std::vector<std::string> box;  // the message's rows; kNoBox when none shows
};

TEST(NumericField, RangeChecksAndMessages) {
  // A word field's message ends in a period, a long field's doesn't. With nfHexInput a long field
  // adds the bounds in hexadecimal, which makes the text wrap: -31 to 255 takes two rows below the
  // label. Accelerator marks are left out, so "Mora~l~e" is named "Morale".
  const RangeCase cases[] = {
      {"Tab out of range", Kind::Word, 1, 10, 0, "~T~urn", "0", screen::kbTab,
       {"\"Turn\"", "Value not within range 1 to 10."}},
      {"Shift+Tab out of range", Kind::Word, 1, 10, 0, "~T~urn", "0", screen::kbShiftTab,
       {"\"Turn\"", "Value not within range 1 to 10."}},
      {"Tab in range", Kind::Word, 1, 10, 0, "~T~urn", "5", screen::kbTab, kNoBox},
      {"validation", Kind::Word, 0, 30, 0, "~T~urn", "31", screen::kbNoKey,
       {"\"Turn\"", "Value not within range 0 to 30."}},
      {"long field: no period", Kind::Long, 0, 99999, 0, "Plyr ~1~", "100000", screen::kbTab,
       {"\"Plyr 1\"", "Value not within range 0 to 99999"}},
      {"long field with hex input", Kind::Long, -31, 255, nfHexInput, "~F~unding", "300", screen::kbTab,
       {"\"Funding\"", "Value not within range -31(-$1F) to", "255($FF)"}},
      {"word field ignores hex for the message", Kind::Word, 0, 255, nfHexInput, "~F~unding", "$100",
       screen::kbTab, {"\"Funding\"", "Value not within range 0 to 255."}},
      {"no label: empty first line", Kind::Word, 0, 100, 0, nullptr, "101", screen::kbTab,
       {"", "Value not within range 0 to 100."}},
      {"70000 in a word field", Kind::Word, 0, 65535, 0, "~R~ow", "70000", screen::kbTab,
       {"\"Row\"", "Value not within range 0 to 65535."}},
      {"empty text is not a number", Kind::Word, 0, 100, 0, "Mora~l~e", "", screen::kbTab,
       {"\"Morale\"", "Value not within range 0 to 100."}},
      {"empty text is 0 with nfBlankIsZero", Kind::Long, 0, 100, nfBlankIsZero, "~G~old", "", screen::kbTab,
       kNoBox},
      {"a hex text in range", Kind::Long, 0, 255, nfHexInput, "~G~old", "$FF", screen::kbTab, kNoBox},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::UiHarness ui;
    FieldDialog d(ui, c.kind, c.min, c.max, c.flags, c.label);
    // Sets the text directly, past the filter for typed characters and the length limit.
    d.field->data = c.text;
    bool valid = true;
    if (c.key == screen::kbNoKey) {
      // Valid opens the message box and returns only when it is closed. Called from the script, it
      // lets the following steps read the box and press Enter while it waits.
      ui.Then([&] { valid = d.dialog->Valid(tv::cmOK); });
    } else {
      ui.Key(c.key);
    }
    const bool refused = c.box != kNoBox;
    ui.Then([&] { EXPECT_EQ(BoxText(ui), c.box); });
    // Enter is meant for the message box. Without a box it would go to the dialog and could
    // disturb the checks that follow.
    if (refused) ui.Key(screen::kbEnter);
    ui.Then([&] {
      // With Tab nothing assigns valid and it stays true. Only the validation case expects false,
      // and only when the text is refused.
      EXPECT_EQ(valid, c.key != screen::kbNoKey || !refused);
      // A refusing field keeps the focus with its whole text selected.
      EXPECT_EQ(d.dialog->current == d.field, refused);
      if (refused) {
        EXPECT_EQ(d.field->selStart, 0);
        EXPECT_EQ(d.field->selEnd, static_cast<int>(d.field->data.size()));
      }
    });
    ui.Run();
    // Accepting an empty text under nfBlankIsZero also rewrites it, so the field shows "0"
    // afterwards.
    if (c.flags & nfBlankIsZero) {
      EXPECT_EQ(d.field->data, "0");
    }
  }
}

TEST(NumericField, CancelAndSetUpValidationAcceptAnything) {
  test::UiHarness ui;
  FieldDialog d(ui, Kind::Word, 1, 10, 0, "~T~urn");
  d.field->data = "99";
  // 99 is outside 1 to 10, but neither command may run the range check: cancelling must be
  // possible with a bad text, and so must validation at set-up.
  EXPECT_TRUE(d.field->Valid(tv::cmCancel));
  EXPECT_TRUE(d.field->Valid(tv::cmValid));
  ui.Then([&] { EXPECT_EQ(BoxText(ui), kNoBox); });
  ui.Run();
}

// One text typed into an empty field and what the filter leaves of it.
struct TypingCase {
  const char* what;
  Kind kind;
  // A long field lets a minus through only when this is negative, as no number in its range could
  // use one otherwise.
  std::int32_t min;
  std::uint16_t flags;
  const char* typed;
  const char* text;  // the field's text afterwards
};

TEST(NumericField, LetsThroughOnlyWhatANumberHolds) {
  // What passes depends on the text already there as well as on the flags. In "a$" the letter
  // comes before the dollar and is dropped, while in "$1aF" both letters follow it and are kept in
  // upper case.
  const TypingCase cases[] = {
      {"digits", Kind::Word, 0, 0, "123", "123"},
      {"letters, blanks and signs dropped", Kind::Word, 0, 0, "1a +2x.3", "123"},
      {"minus never in a word field", Kind::Word, 0, 0, "-5", "5"},
      {"minus dropped when Min is 0", Kind::Long, 0, 0, "-5", "5"},
      {"minus at the start when Min is negative", Kind::Long, -5, 0, "-5", "-5"},
      {"minus only at the start", Kind::Long, -5, 0, "5-", "5"},
      {"no dollar without hex input", Kind::Long, 0, 0, "$1", "1"},
      {"hex letter before the dollar dropped", Kind::Long, 0, nfHexInput, "a$", "$"},
      {"hex letters after the dollar, upper-cased", Kind::Long, 0, nfHexInput, "$1aF", "$1AF"},
      {"no letters past F", Kind::Long, 0, nfHexInput, "$fg", "$F"},
      {"hex display implies hex input", Kind::Word, 0, nfHexDisplay, "$c", "$C"},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::UiHarness ui;
    FieldDialog d(ui, c.kind, c.min, 65535, c.flags, nullptr);
    ui.Type(c.typed);
    ui.Run();
    EXPECT_EQ(d.field->data, c.text);
  }
}

TEST(NumericField, ControlKeysStillEdit) {
  test::UiHarness ui;
  FieldDialog d(ui, Kind::Word, 0, 65535, 0, nullptr);
  // Backspace turns "123" into "12", Home and Del leave "2", and the 9 goes in front of it: "92".
  // The filter must therefore let editing keys pass.
  ui.Type("123").Key(screen::kbBack).Key(screen::kbHome).Key(screen::kbDel).Type("9");
  ui.Run();
  EXPECT_EQ(d.field->data, "92");
}

TEST(NumericField, ConstructorFlagsAndStartText) {
  TLongInputLine hexDisplay({0, 0, 10, 1}, 6, 0, 10, nfHexDisplay);
  // The constructor adds nfHexInput to nfHexDisplay, since a field that shows hexadecimal must be
  // able to read it back.
  EXPECT_EQ(hexDisplay.Flags, nfHexDisplay | nfHexInput);
  EXPECT_EQ(hexDisplay.data, "");
  TWordInputLine blank({0, 0, 10, 1}, 6, 0, 10, nfBlankIsZero);
  EXPECT_EQ(blank.Flags, nfBlankIsZero);
  // Only nfBlankIsZero gives a new field a text; the other field starts empty.
  EXPECT_EQ(blank.data, "0");
  // The sizes are those of the variables exchanged: four bytes for std::int32_t, two for
  // std::uint16_t.
  EXPECT_EQ(hexDisplay.DataSize(), 4u);
  EXPECT_EQ(blank.DataSize(), 2u);
}

struct SetDataCase {
  const char* what;
  Kind kind;
  int maxLen;
  std::int32_t min, max;
  std::uint16_t flags;
  std::int32_t value;
  const char* text;
};

TEST(NumericField, SetDataClampsAndCuts) {
  // The value is first brought into the range, then turned into text, then cut to maxLen from the
  // right. So 120000 becomes "99999", and 12345 with room for three characters becomes "123".
  const SetDataCase cases[] = {
      {"above Max", Kind::Long, 6, 0, 99999, 0, 120000, "99999"},
      {"below Min, signed", Kind::Long, 6, -5, 5, 0, -10, "-5"},
      {"cut to MaxLen", Kind::Long, 3, 0, 99999, 0, 12345, "123"},
      {"hex display", Kind::Long, 6, 0, 99999, nfHexDisplay, 255, "$FF"},
      {"negative hex display", Kind::Long, 6, -100, 0, nfHexDisplay, -31, "-$1F"},
      {"word above Max", Kind::Word, 3, 0, 100, 0, 120, "100"},
      {"word below Min", Kind::Word, 3, 10, 20, 0, 5, "10"},
      {"word ignores hex display", Kind::Word, 5, 0, 65535, nfHexDisplay, 255, "255"},
      {"word cut to MaxLen", Kind::Word, 2, 0, 65535, 0, 12345, "12"},
  };
  for (const SetDataCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::UiHarness ui;
    FieldDialog d(ui, c.kind, c.min, c.max, c.flags, nullptr, c.maxLen);
    if (c.kind == Kind::Long) {
      d.field->SetData(&c.value);
    } else {
      // SetData takes an untyped pointer and a word field's data is two bytes, so it gets a
      // variable of that size and not the 32-bit value.
      const auto word = static_cast<std::uint16_t>(c.value);
      d.field->SetData(&word);
    }
    EXPECT_EQ(d.field->data, c.text);
    ui.Run();
    // The text must also reach the screen, not just the field's data.
    EXPECT_NE(ui.Row(3).find(c.text), std::string::npos) << ui.Row(3);
  }
}

struct GetDataCase {
  Kind kind;
  const char* text;
  // Wide enough to hold both -31 from a long field and 65535 from a word field without changing
  // either.
  std::int64_t value;
};

TEST(NumericField, GetDataReadsTheText) {
  // Text that is no number reads as 0. A word field gives 65535 for 70000 and also for -1, and
  // GetData shows no message in either case.
  const GetDataCase cases[] = {
      {Kind::Long, "99999", 99999}, {Kind::Long, "-$1F", -31}, {Kind::Long, "abc", 0}, {Kind::Long, "", 0},
      {Kind::Word, "70000", 65535}, {Kind::Word, "65535", 65535}, {Kind::Word, "12", 12},
      {Kind::Word, "-1", 65535},    {Kind::Word, "", 0},
  };
  for (const GetDataCase& c : cases) {
    SCOPED_TRACE(c.text);
    test::UiHarness ui;
    FieldDialog d(ui, c.kind, 0, 65535, 0, nullptr);
    d.field->data = c.text;
    std::int32_t longValue = 0;
    std::uint16_t wordValue = 0;
    if (c.kind == Kind::Long) {
      d.field->GetData(&longValue);
      EXPECT_EQ(longValue, c.value);
    } else {
      d.field->GetData(&wordValue);
      EXPECT_EQ(wordValue, c.value);
    }
  }
}

TEST(NumericField, RightClickShowsTheRange) {
  struct {
    Kind kind;
    std::int32_t min, max;
    const char* hint;
  } const cases[] = {
      {Kind::Long, 0, 99999, "Enter 0 - 99999."},
      {Kind::Long, -5, 5, "Enter -5 - 5."},
      {Kind::Word, 0, 65535, "Enter 0 - 65535."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hint);
    test::UiHarness ui;
    FieldDialog d(ui, c.kind, c.min, c.max, 0, "~G~old");
    // The point lies inside the field. The hint is a message box, so Enter has to close it before
    // the left click can reach the field, and that click must show nothing.
    ui.Click(5, 3, screen::mbRightButton)
        .Then([&] { EXPECT_EQ(BoxText(ui), std::vector<std::string>{c.hint}); })
        .Key(screen::kbEnter)
        .Click(5, 3)
        .Then([&] { EXPECT_EQ(BoxText(ui), kNoBox); });
    ui.Run();
  }
}

}  // namespace
