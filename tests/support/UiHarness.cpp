/*
 * Runs a test's script against the program from inside its own event loop. The script calls only
 * queue closures; the static onInputDrained hook then calls Feed, which runs them one after
 * another until one leaves input pending or moves the clock. Feed ends a top-level Run by setting
 * drained_, and treats the end of the script inside any modal loop as a failure. As the hook and
 * the command set belong to the view classes, not to the harness, only one harness can be in use
 * at a time.
 */
#include "support/UiHarness.h"

#include <gtest/gtest.h>

#include "platform/screen/KeyCodes.h"

namespace test {

namespace {
constexpr std::uint64_t kClickGapMs = 1000;
constexpr std::uint64_t kDoubleClickGapMs = 100;
}  // namespace

UiHarness::UiHarness(int width, int height) : driver_(width, height) {
  tv::TView::EnableAllCommands();
  tv::TView::TakeCommandSetChanged();
  tv::TProgram::onInputDrained = [this] { Feed(); };
}

// The application goes first, while its driver still exists. The hook captures this, so it must
// not outlive the harness.
UiHarness::~UiHarness() {
  app_.reset();
  tv::TProgram::onInputDrained = nullptr;
  tv::TView::EnableAllCommands();
}

tv::TProgram& UiHarness::App() {
  // While Start is still constructing an application (whose constructor may
  // run dialogs), that application is the one running.
  if (!app_ && tv::TProgram::application != nullptr) return *tv::TProgram::application;
  if (!app_) Start<tv::TApplication>();
  return *app_;
}

tv::TDeskTop& UiHarness::DeskTop() {
  App();
  return *tv::TProgram::deskTop;
}

// Called by the program whenever it has no input: hands it the next input of
// the script, running the checkpoints on the way.
void UiHarness::Feed() {
  // A Wait stops only the current call: the flag is cleared here, and the next call goes on with
  // the item after it.
  waited_ = false;
  while (!script_.empty() && !driver_.HasPendingInput() && !waited_) {
    // The item leaves the queue before it runs, so a step that starts a modal loop and so
    // re-enters Feed gets the next item, not itself again.
    std::function<void()> step = std::move(script_.front());
    script_.pop_front();
    step();
  }
  if (driver_.HasPendingInput() || waited_) return;
  tv::TView* top = App().TopView();
  if (topLevel_ && top == app_.get()) {
    drained_ = true;
    return;
  }
  ADD_FAILURE() << "the script ran out while a modal view was still running";
  if (top != nullptr) top->EndModal(tv::cmCancel);
}

UiHarness& UiHarness::Key(std::uint16_t keyCode) {
  script_.push_back([this, keyCode] { driver_.PushKey(keyCode); });
  return *this;
}

UiHarness& UiHarness::Keys(std::initializer_list<std::uint16_t> keyCodes) {
  for (std::uint16_t k : keyCodes) Key(k);
  return *this;
}

UiHarness& UiHarness::Type(std::string_view text) {
  // A key code holds the scan code in its high byte and the character in its low byte. The cast to
  // an unsigned byte keeps characters from 0x80 up from sign-extending over the scan code.
  for (char c : text)
    Key(static_cast<std::uint16_t>(screen::ScanCodeOf(c) << 8 | static_cast<std::uint8_t>(c)));
  return *this;
}

UiHarness& UiHarness::Mouse(screen::InputKind kind, int x, int y, std::uint8_t buttons) {
  script_.push_back([this, kind, x, y, buttons] { driver_.PushMouse(kind, x, y, buttons); });
  return *this;
}

UiHarness& UiHarness::Click(int x, int y, std::uint8_t buttons) {
  Wait(kClickGapMs);
  Mouse(screen::InputKind::MouseDown, x, y, buttons);
  return Mouse(screen::InputKind::MouseUp, x, y, buttons);
}

UiHarness& UiHarness::DoubleClick(int x, int y) {
  Click(x, y);
  Wait(kDoubleClickGapMs);
  Mouse(screen::InputKind::MouseDown, x, y);
  return Mouse(screen::InputKind::MouseUp, x, y);
}

UiHarness& UiHarness::Wait(std::uint64_t ms) {
  script_.push_back([this, ms] {
    driver_.Advance(ms);
    waited_ = true;  // let the program see the time pass (auto-repeat)
  });
  return *this;
}

UiHarness& UiHarness::Resize(int width, int height) {
  script_.push_back([this, width, height] { driver_.Resize(width, height); });
  return *this;
}

UiHarness& UiHarness::Then(std::function<void()> check) {
  script_.push_back([this, check = std::move(check)] {
    Repaint();
    check();
  });
  return *this;
}

void UiHarness::Run() {
  tv::TProgram& app = App();
  // Feed sets drained_ from within NextEvent. Exec and RunApp leave topLevel_ false, so there the
  // script itself must end the loop.
  topLevel_ = true;
  drained_ = false;
  while (!drained_) {
    tv::TEvent event;
    if (app.NextEvent(event)) app.HandleEvent(event);
  }
  topLevel_ = false;
  Repaint();
}

std::uint16_t UiHarness::Exec(tv::TView* view) {
  // Creates the application if need be, since deskTop is read from the class and not through App.
  App();
  const std::uint16_t result = tv::TProgram::deskTop->ExecView(view);
  Repaint();
  return result;
}

std::uint16_t UiHarness::ExecOnApp(tv::TView* view) {
  const std::uint16_t result = App().ExecView(view);
  Repaint();
  return result;
}

void UiHarness::RunApp() {
  App().Run();
  Repaint();
}

void UiHarness::Repaint() {
  // Start the application first: a screen left clean by an earlier test
  // must not hide that this one has not been painted yet.
  tv::TProgram& app = App();
  if (tv::TProgram::Invalid()) app.Redraw();
}

std::string UiHarness::Row(int y) {
  Repaint();
  return driver_.RowText(y);
}

std::vector<std::string> UiHarness::Screen() {
  Repaint();
  return driver_.Rows();
}

std::uint8_t UiHarness::Attr(int x, int y) {
  Repaint();
  return driver_.AttrAt(x, y);
}

screen::Cell UiHarness::CellAt(int x, int y) {
  Repaint();
  return driver_.At(x, y);
}

}  // namespace test
