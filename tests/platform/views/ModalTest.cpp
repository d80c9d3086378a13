// Modal dialogs: how they end, validation before the end, nesting, the
// default button, and the data record.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "Probe.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "platform/views/ExecDialog.h"
#include "support/UiHarness.h"

namespace {

using screen::kbEnter;
using screen::kbEsc;

// The caller owns the dialog. Tests that run it through Exec delete it themselves, while one
// inserted into the desktop is left there and not deleted by the test.
tv::TDialog* MakeDialog(tv::TRect bounds = {10, 3, 50, 13}) { return new tv::TDialog(bounds, "Test"); }

struct EndCase {
  const char* name;
  // Called before the dialog runs, so it can only queue input that Exec plays later.
  std::function<void(test::UiHarness&)> script;
  std::uint16_t expected;
};

std::string EndCaseName(const testing::TestParamInfo<EndCase>& c) { return c.param.name; }

class DialogEndTest : public testing::TestWithParam<EndCase> {};

// The dialog sits at 10,3 on the desktop, i.e. screen row 4; its close icon
// is at screen columns 12-14 of that row; OK is default, Cancel is focused
// only where a case says so.
TEST_P(DialogEndTest, EndsWithTheCommand) {
  test::UiHarness ui;
  tv::TDialog* dialog = MakeDialog();
  auto* yes = new test::Probe({2, 2, 10, 3});
  // The probe turns 'y' into cmYes and does not clear other keys, so Enter and Esc still reach the
  // dialog although the probe has the focus.
  yes->key = 'y';
  yes->keyCommand = tv::cmYes;
  dialog->Insert(yes);
  // On the screen the button starts at column 10 + 2 = 12 and row 1 + 3 + 6 = 10, as the desktop
  // begins at row 1, so a click at 15,10 lands on it.
  dialog->Insert(new tv::TButton({2, 6, 12, 8}, "~O~K", tv::cmOK, tv::bfDefault));
  // The focus starts off the button: Tab has to move it there in the last case, while in the first
  // case Enter acts on OK only as the default.
  yes->Select();
  GetParam().script(ui);
  EXPECT_EQ(ui.Exec(dialog), GetParam().expected);
  EXPECT_EQ(dialog->owner, nullptr);  // ExecView inserted it and took it out again
  delete dialog;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogEndTest,
    testing::Values(
        EndCase{"EnterPressesTheDefaultButton", [](auto& ui) { ui.Key(kbEnter); }, tv::cmOK},
        EndCase{"EscCancels", [](auto& ui) { ui.Key(kbEsc); }, tv::cmCancel},
        EndCase{"CloseIconCancels", [](auto& ui) { ui.Click(13, 4); }, tv::cmCancel},
        EndCase{"ClickOnTheButton", [](auto& ui) { ui.Click(15, 10); }, tv::cmOK},
        EndCase{"CommandFromAControl", [](auto& ui) { ui.Key('y'); }, tv::cmYes},
        EndCase{"FocusedButtonTakesEnter",
                [](auto& ui) { ui.Key(screen::kbTab).Key(kbEnter); }, tv::cmOK}),
    EndCaseName);

TEST(DialogTest, WithoutFlagsTheCloseIconDoesNothing) {
  test::UiHarness ui;
  tv::TDialog* dialog = MakeDialog();
  dialog->flags = 0;
  // The close icon and Esc both give cmCancel, so the result alone cannot tell which one ended the
  // dialog. The check between the two inputs looks for the double frame line at columns 12 to 14,
  // where the icon would be.
  ui.Click(13, 4).Then([&] { EXPECT_EQ(ui.Row(4).substr(12, 3), "\xCD\xCD\xCD"); }).Key(kbEsc);
  EXPECT_EQ(ui.Exec(dialog), tv::cmCancel);
  delete dialog;
}

TEST(DialogTest, EndsOnlyWhenValidPassesButCancelIsNeverRefused) {
  test::UiHarness ui;
  tv::TDialog* dialog = MakeDialog();
  auto* a = new test::Probe({1, 1, 5, 2});
  auto* b = new test::Probe({1, 2, 5, 3});
  dialog->Insert(a);
  dialog->Insert(b);
  a->accept = false;
  a->key = 'o';
  a->keyCommand = tv::cmOK;
  a->Select();
  // The check is queued between the two keys, so it sees the dialog after cmOK was refused and
  // before Esc ends it.
  ui.Key('o').Then([&] {
    EXPECT_EQ(a->validCalls, 1);
    EXPECT_EQ(a->lastValid, tv::cmOK);
    EXPECT_EQ(b->validCalls, 0);  // asking stops at the first refusal
    EXPECT_NE(dialog->owner, nullptr);  // still running
  });
  ui.Key(kbEsc);
  EXPECT_EQ(ui.Exec(dialog), tv::cmCancel);
  EXPECT_EQ(a->validCalls, 1);  // cmCancel asked nobody
  delete dialog;
}

TEST(DialogTest, ValidAsksInOrderAndStopsAtTheFirstRefusal) {
  tv::TDialog dialog({0, 0, 30, 10}, "Order");
  std::array<test::Probe*, 3> p{};
  for (int i = 0; i < 3; ++i) {
    p[static_cast<std::size_t>(i)] = new test::Probe({1, 1 + i, 5, 2 + i});
    dialog.Insert(p[static_cast<std::size_t>(i)]);
  }
  EXPECT_TRUE(dialog.Valid(tv::cmOK));
  p[1]->accept = false;
  EXPECT_FALSE(dialog.Valid(tv::cmOK));
  // The first two views were asked in both passes. The third was asked only in the pass that
  // succeeded, as the refusal at index 1 ended the second one.
  EXPECT_EQ(p[0]->validCalls, 2);
  EXPECT_EQ(p[1]->validCalls, 2);
  EXPECT_EQ(p[2]->validCalls, 1);
  EXPECT_TRUE(dialog.Valid(tv::cmCancel));
  EXPECT_EQ(p[1]->validCalls, 2);
}

TEST(DialogTest, ExecViewNestsAndRestoresTheCurrentView) {
  test::UiHarness ui;
  auto* window = MakeDialog({0, 0, 30, 10});
  ui.DeskTop().Insert(window);
  tv::TDialog* inner = MakeDialog({10, 4, 40, 12});
  std::uint16_t innerResult = 0;
  // Command 900 (Ctrl+N from a control) runs the inner dialog from the outer's handler.
  struct OuterDialog : tv::TDialog {
    OuterDialog(tv::TRect r, tv::TDialog* child, std::uint16_t* result)
        : TDialog(r, "Outer"), child_(child), result_(result) {}
    void HandleEvent(tv::TEvent& e) override {
      TDialog::HandleEvent(e);
      if (e.what == tv::evCommand && e.message.command == 900) {
        // The command is cleared before the inner dialog starts, because ExecView returns only
        // when that dialog has ended, and this handler waits until then.
        ClearEvent(e);
        *result_ = tv::TProgram::deskTop->ExecView(child_);
      }
    }
    tv::TDialog* child_;
    std::uint16_t* result_;
  };
  auto* nested = new OuterDialog({5, 2, 45, 14}, inner, &innerResult);
  auto* trigger = new test::Probe({1, 1, 5, 2});
  trigger->key = screen::kbCtrlN;
  trigger->keyCommand = 900;
  nested->Insert(trigger);
  // Ctrl+N becomes command 900, whose handler starts the inner dialog. The first Esc ends that one
  // and lets the handler return, and the Esc queued last ends the outer one.
  ui.Key(screen::kbCtrlN)
      .Then([&] {
        EXPECT_EQ(tv::TProgram::deskTop->current, inner);
        EXPECT_TRUE(inner->GetState(tv::sfModal));
        EXPECT_FALSE(nested->GetState(tv::sfFocused));
      })
      .Key(kbEsc)  // ends the inner dialog only
      .Then([&] { EXPECT_EQ(tv::TProgram::deskTop->current, nested); })
      .Key(kbEnter);  // no default button: nothing happens
  ui.Key(kbEsc);
  EXPECT_EQ(ui.Exec(nested), tv::cmCancel);
  EXPECT_EQ(innerResult, tv::cmCancel);
  EXPECT_EQ(tv::TProgram::deskTop->current, window);
  EXPECT_TRUE(window->GetState(tv::sfFocused));
  delete inner;
  delete nested;
}

TEST(DialogTest, ExecOnTheApplicationUsesScreenCoordinates) {
  test::UiHarness ui;
  tv::TDialog* box = MakeDialog({20, 7, 60, 15});
  // Row 7 is the dialog's own top: the application starts at screen row 0, while on the desktop
  // the same bounds would begin at row 8. The cast keeps 0xC9 positive where char is signed.
  ui.Then([&] { EXPECT_EQ(static_cast<std::uint8_t>(ui.Row(7)[20]), 0xC9); }).Key(kbEsc);
  EXPECT_EQ(ui.ExecOnApp(box), tv::cmCancel);
  delete box;
}

TEST(DataRecordTest, SubviewsUseConsecutiveOffsetsInInsertionOrder) {
  tv::TDialog dialog({0, 0, 30, 10}, "Data");
  // The fields start at offsets 0, 2, 2 and 6. The view with size 0 takes no space, so its tag
  // 0xA1 appears nowhere in the record.
  const std::array<std::size_t, 4> sizes{2, 0, 4, 1};
  std::array<test::Probe*, 4> p{};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    p[i] = new test::Probe({1, 1, 5, 2});
    p[i]->dataSize = sizes[i];
    p[i]->tag = static_cast<std::uint8_t>(0xA0 + i);
    dialog.Insert(p[i]);
  }
  ASSERT_EQ(dialog.DataSize(), 7u);
  std::array<std::uint8_t, 8> rec{};
  // The buffer is one byte longer than the data, so 0xEE left at index 7 shows that nothing was
  // written past the end.
  rec.fill(0xEE);
  dialog.GetData(rec.data());
  EXPECT_EQ(rec, (std::array<std::uint8_t, 8>{0xA0, 0xA0, 0xA2, 0xA2, 0xA2, 0xA2, 0xA3, 0xEE}));
  const std::array<std::uint8_t, 7> in{1, 2, 3, 4, 5, 6, 7};
  dialog.SetData(in.data());
  EXPECT_EQ(p[0]->received, (std::vector<std::uint8_t>{1, 2}));
  EXPECT_TRUE(p[1]->received.empty());
  EXPECT_EQ(p[2]->received, (std::vector<std::uint8_t>{3, 4, 5, 6}));
  EXPECT_EQ(p[3]->received, (std::vector<std::uint8_t>{7}));
}

TEST(ValidViewTest, RefusedViewIsDeleted) {
  test::UiHarness ui;
  auto* ok = new test::Probe({0, 0, 1, 1});
  EXPECT_EQ(ui.App().ValidView(ok), ok);
  EXPECT_EQ(ok->lastValid, tv::cmValid);
  auto* bad = new test::Probe({0, 0, 1, 1});
  bad->accept = false;
  EXPECT_EQ(ui.App().ValidView(bad), nullptr);  // ASan reports a leak otherwise
  delete ok;
}

}  // namespace

namespace {

TEST(DialogTest, TopLineDragsAMovableDialogOnly) {
  for (const std::uint8_t flags : {std::uint8_t{tv::wfMove | tv::wfClose}, std::uint8_t{0}}) {
    test::UiHarness ui;
    tv::TDialog* dialog = MakeDialog();  // screen rows 4-13, columns 10-49
    dialog->flags = flags;
    ui.DeskTop().Insert(dialog);
    // The mouse takes the top line and moves by 35 - 30 = 5 columns and 6 - 4 = 2 rows, which
    // turns origin 10,3 into 15,5 when the flags allow it.
    ui.Mouse(screen::InputKind::MouseDown, 30, 4)
        .Mouse(screen::InputKind::MouseMove, 35, 6)
        .Mouse(screen::InputKind::MouseUp, 35, 6)
        .Run();
    const tv::TPoint expected = flags != 0 ? tv::TPoint{15, 5} : tv::TPoint{10, 3};
    EXPECT_EQ(dialog->origin, expected) << int{flags};
  }
}

// A dialog that says when it is gone, and a view that throws on a key.
class WatchedDialog : public tv::TDialog {
 public:
  // The flag must outlive the dialog, because the destructor writes through this pointer.
  explicit WatchedDialog(bool* gone) : tv::TDialog({10, 3, 50, 13}, "Test"), gone_(gone) {}
  ~WatchedDialog() override { *gone_ = true; }

 private:
  bool* gone_;
};

class Thrower : public test::Probe {
 public:
  using test::Probe::Probe;
  void HandleEvent(tv::TEvent& event) override {
    if (event.what == tv::evKeyDown && event.keyDown.keyCode == 't') throw std::runtime_error("thrown");
    test::Probe::HandleEvent(event);
  }
};

// ExecDialog hands the dialog to read while it is still there, and disposes
// of it afterwards, also when something throws while it runs.
TEST(ExecDialogTest, DisposesOfTheDialogAfterReadAndOnAThrow) {
  test::UiHarness ui;
  ui.Run();
  bool gone = false;
  auto dialog = std::make_unique<WatchedDialog>(&gone);
  auto* thrower = new Thrower({2, 2, 10, 3});
  dialog->Insert(thrower);
  thrower->Select();
  ui.Key(kbEsc);
  // The answer of the read function comes back as the result. When it is called, the dialog has
  // left the desktop but is not yet destroyed, so its fields can still be read.
  const bool readSawIt = tv::ExecDialog(*tv::TProgram::deskTop, std::move(dialog),
                                        [&](WatchedDialog& d, std::uint16_t result) {
                                          return !gone && result == tv::cmCancel && d.owner == nullptr;
                                        });
  EXPECT_TRUE(readSawIt);
  EXPECT_TRUE(gone);

  // The first dialog was moved away above, so the second half needs a new one and a cleared flag.
  gone = false;
  dialog = std::make_unique<WatchedDialog>(&gone);
  thrower = new Thrower({2, 2, 10, 3});
  dialog->Insert(thrower);
  thrower->Select();
  ui.Key('t');
  EXPECT_THROW(tv::ExecDialog(*tv::TProgram::deskTop, std::move(dialog)), std::runtime_error);
  EXPECT_TRUE(gone);
  // The throw must also take the dialog out of the desktop, or current would point to a deleted
  // view.
  EXPECT_EQ(tv::TProgram::deskTop->current, nullptr);
}

}  // namespace
