#include "platform/views/Program.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/views/DeskTop.h"
#include "platform/views/StaticText.h"

namespace tv {

namespace {

bool dirty = true;

constexpr std::uint64_t kDoubleClickMs = 300;
constexpr std::uint64_t kAutoDelayMs = 400;
constexpr std::uint64_t kAutoRepeatMs = 50;

// The application palette: 1 desktop; 2-7 menus; 8-15 blue, 16-23 cyan and
// 24-31 grey windows; 32-63 grey dialogs (the dialog layout of 32 entries).
const TPalette kAppPalette = MakePalette({
    0x71,                                            // 1 desktop
    0x70, 0x78, 0x74, 0x20, 0x28, 0x24,              // 2-7 menu
    0x17, 0x1F, 0x1A, 0x31, 0x31, 0x1E, 0x71, 0x1F,  // 8-15 blue window
    0x37, 0x3F, 0x3A, 0x13, 0x13, 0x3E, 0x21, 0x3F,  // 16-23 cyan window
    0x70, 0x7F, 0x7A, 0x13, 0x13, 0x70, 0x7F, 0x7E,  // 24-31 grey window
    // 32-63 grey dialog
    0x70, 0x7F, 0x7A,              // frame passive, active, icon
    0x13, 0x13,                    // scroll bar page, controls
    0x70,                          // static text
    0x70, 0x7F, 0x7E,              // label normal, highlighted, shortcut
    0x20, 0x2B, 0x2F, 0x78, 0x2E,  // button normal, default, selected, disabled, shortcut
    0x70,                          // button shadow
    0x30, 0x3F, 0x3E,              // cluster normal, selected, shortcut
    0x1F, 0x2F, 0x1A,              // input line normal, selected, arrows
    0x31, 0x31, 0x1E, 0x71,        // history
    0x30, 0x2F, 0x3E, 0x31,        // list normal, focused, selected, divider
    0x1E,                          // information pane
    0x38,                          // cluster disabled
    0x00,                          // reserved
});

}  // namespace

TProgram* TProgram::application = nullptr;
TDeskTop* TProgram::deskTop = nullptr;
TView* TProgram::menuBar = nullptr;
TView* TProgram::statusLine = nullptr;
std::function<void()> TProgram::onInputDrained;
bool TProgram::quitRequested_ = false;

TProgram::TProgram(screen::Driver& screenDriver)
    : TGroup({0, 0, screenDriver.Width(), screenDriver.Height()}), driver(screenDriver) {
  application = this;
  quitRequested_ = false;
  state_ = sfVisible | sfSelected | sfFocused | sfActive | sfModal;
  dirty = true;
}

TProgram::~TProgram() {
  application = nullptr;
  deskTop = nullptr;
  menuBar = nullptr;
  statusLine = nullptr;
}

void TProgram::Init() {
  if (initialised_) return;
  initialised_ = true;
  const TRect r = GetExtent();
  if ((deskTop = InitDeskTop({0, 1, r.b.x, r.b.y - 1})) != nullptr) Insert(deskTop);
  if ((statusLine = InitStatusLine({0, r.b.y - 1, r.b.x, r.b.y})) != nullptr) Insert(statusLine);
  if ((menuBar = InitMenuBar({0, 0, r.b.x, 1})) != nullptr) Insert(menuBar);
}

void TProgram::Run() {
  Init();
  Execute();
}

void TProgram::PostEvent(const TEvent& event) { pending_ = event; }

bool TProgram::NextEvent(TEvent& event) {
  Init();
  event = TEvent{};
  while (pending_) {
    event = *pending_;
    pending_.reset();
    // A disabled command does nothing, wherever it came from.
    if (event.what != evCommand || CommandEnabled(event.message.command)) return true;
    event = TEvent{};
  }
  bool askedForMore = false;
  for (;;) {
    Idle();
    if (dirty) Redraw();
    int timeout = -1;
    if (held_ != 0) {
      const std::uint64_t now = driver.NowMs();
      timeout = nextAutoMs_ > now ? static_cast<int>(nextAutoMs_ - now) : 0;
    }
    const screen::InputEvent in = driver.Poll(timeout);
    if (in.kind == screen::InputKind::None) {
      const std::uint64_t now = driver.NowMs();
      // While a button is held, time passing makes auto-repeat events; a
      // clock that stands still (a test's) has nothing more to give.
      if (held_ != 0 && now != lastAutoMs_) {
        lastAutoMs_ = now;
        nextAutoMs_ = now + kAutoRepeatMs;
        event.what = evMouseAuto;
        event.mouse.where = lastWhere_;
        event.mouse.buttons = held_;
        return true;
      }
      if (askedForMore || !onInputDrained) return false;
      askedForMore = true;
      onInputDrained();
      if (pending_) return NextEvent(event);
      continue;
    }
    if (Translate(in, event)) return true;
  }
}

bool TProgram::PollEvent(TEvent& event, int timeoutMs, bool askHook) {
  Init();
  event = TEvent{};
  for (bool asked = !askHook;;) {
    const screen::InputEvent in = driver.Poll(timeoutMs);
    if (in.kind == screen::InputKind::None) {
      if (asked || !onInputDrained) return false;
      asked = true;
      onInputDrained();
      continue;
    }
    // A resize lays the views out again and is looked past.
    if (Translate(in, event)) return true;
  }
}

bool TProgram::TranslateTooSmall(const screen::InputEvent& in, TEvent& event) {
  held_ = 0;  // a release would be dropped: no button stays held
  if (in.kind == screen::InputKind::Key && in.keyCode == quitKey_) {
    quitWhileTooSmall_ = true;
    screen::InputEvent quit;
    quit.kind = screen::InputKind::Quit;
    return Translate(quit, event);
  }
  if (in.kind == screen::InputKind::Resize || in.kind == screen::InputKind::Quit) return Translate(in, event);
  return false;
}

bool TProgram::Translate(const screen::InputEvent& in, TEvent& event) {
  if (TooSmall() && in.kind != screen::InputKind::Resize && in.kind != screen::InputKind::Quit)
    return TranslateTooSmall(in, event);
  const TPoint where{in.x, in.y};
  const std::uint64_t now = driver.NowMs();
  switch (in.kind) {
    case screen::InputKind::Key:
      event.what = evKeyDown;
      event.keyDown.keyCode = in.keyCode;
      return true;
    case screen::InputKind::MouseDown: {
      const std::uint8_t buttons = in.buttons != 0 ? in.buttons : std::uint8_t{mbLeft};
      const bool isDouble = haveLastDown_ && !lastWasDouble_ && buttons == lastDownButtons_ &&
                            where == lastDownWhere_ && now - lastDownMs_ <= kDoubleClickMs;
      event.what = evMouseDown;
      event.mouse.where = where;
      event.mouse.buttons = buttons;
      event.mouse.doubleClick = isDouble;
      haveLastDown_ = true;
      lastWasDouble_ = isDouble;
      lastDownButtons_ = buttons;
      lastDownMs_ = now;
      lastDownWhere_ = where;
      lastWhere_ = where;
      held_ = buttons;
      nextAutoMs_ = now + kAutoDelayMs;
      lastAutoMs_ = now;
      return true;
    }
    case screen::InputKind::MouseUp:
      event.what = evMouseUp;
      event.mouse.where = where;
      event.mouse.buttons = held_;
      held_ = 0;
      return true;
    case screen::InputKind::MouseMove:
      event.what = evMouseMove;
      event.mouse.where = where;
      event.mouse.buttons = held_;
      lastWhere_ = where;
      return true;
    case screen::InputKind::WheelUp:
    case screen::InputKind::WheelDown:
      event.what = evMouseWheel;
      event.mouse.where = where;
      event.mouse.wheel = in.kind == screen::InputKind::WheelUp ? std::int8_t{mwUp} : std::int8_t{mwDown};
      return true;
    case screen::InputKind::Resize:
      Resize();
      return false;
    case screen::InputKind::Quit:
      quitRequested_ = true;
      event.what = evCommand;
      event.message.command = cmQuit;
      return true;
    case screen::InputKind::None:
      break;
  }
  return false;
}

void TProgram::Idle() {
  if (TakeCommandSetChanged()) Message(this, evBroadcast, cmCommandSetChanged, nullptr);
}

void TProgram::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  // A key nobody took may still be a menu shortcut.
  if (event.what == evKeyDown && menuBar != nullptr && menuBar->owner == this) {
    phase = Phase::PostProcess;
    menuBar->HandleEvent(event);
    phase = Phase::Focused;
  }
  if (event.what == evCommand && event.message.command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

const TPalette& TProgram::GetPalette() const { return kAppPalette; }

void TProgram::Invalidate() { dirty = true; }

bool TProgram::Invalid() { return dirty; }

void TProgram::Redraw() {
  Init();
  // Whatever no view covers is blank: one row of blanks a row.
  const std::vector<screen::Cell> blanks(static_cast<std::size_t>(std::max(driver.Width(), 0)),
                                         screen::Cell{' ', 0x07});
  for (int y = 0; y < driver.Height(); ++y) driver.Put(0, y, blanks.data(), driver.Width());
  if (TooSmall()) {
    DrawNotice();
  } else {
    Draw();
    PlaceCursor();
  }
  driver.Flush();
  dirty = false;
}

void TProgram::DrawNotice() {
  driver.SetCursor(0, 0, false);
  if (!notice_) return;
  const TPoint screen{driver.Width(), driver.Height()};
  const std::vector<TTextRow> rows = WrapText("\x03" + notice_(screen), screen.x, screen.y);
  int y = (screen.y - static_cast<int>(rows.size())) / 2;
  for (const TTextRow& row : rows) {
    std::vector<screen::Cell> cells;
    for (const char c : row.text) cells.push_back(screen::Cell{static_cast<std::uint8_t>(c), 0x07});
    driver.Put(row.indent, y++, cells.data(), static_cast<int>(cells.size()));
  }
}

void TProgram::SetLeastSize(TPoint least, std::uint16_t quitKey, std::function<std::string(TPoint)> notice) {
  least_ = least;
  quitKey_ = quitKey;
  notice_ = std::move(notice);
  size = LayoutSize();
}

bool TProgram::TooSmall() const { return driver.Width() < least_.x || driver.Height() < least_.y; }

TPoint TProgram::LayoutSize() const {
  return {std::max(driver.Width(), least_.x), std::max(driver.Height(), least_.y)};
}

void TProgram::PlaceCursor() {
  // The cursor of the deepest view on the focused chain that shows one, if
  // no view in front of it covers the cell.
  TView* shown = nullptr;
  for (TView* v = this; v != nullptr;) {
    if (v->GetState(sfCursorVis)) shown = v;
    auto* group = dynamic_cast<TGroup*>(v);
    v = group != nullptr ? group->current : nullptr;
  }
  if (shown == nullptr || !shown->GetClipRect().Contains(shown->CursorPos())) {
    driver.SetCursor(0, 0, false);
    return;
  }
  const TPoint global = shown->MakeGlobal(shown->CursorPos());
  for (const TView* v = shown; v->owner != nullptr; v = v->owner) {
    const auto& views = v->owner->Subviews();
    const TPoint local = v->owner->MakeLocal(global);
    for (auto it = std::find(views.begin(), views.end(), v) + 1; it < views.end(); ++it) {
      if ((*it)->GetState(sfVisible) && (*it)->GetBounds().Contains(local)) {
        driver.SetCursor(0, 0, false);
        return;
      }
    }
  }
  driver.SetCursor(global.x, global.y, true);
}

void TProgram::Resize() {
  // A screen too small for the views keeps their layout at the least size,
  // so that they come back as they were once it is large enough again.
  const TPoint laid = LayoutSize();
  const int w = laid.x;
  const int h = laid.y;
  const TPoint delta{w - size.x, h - size.y};
  size = {w, h};
  // The bar, the line and the desktop take their rows afresh, so that a
  // screen once too small for them leaves no trace; the views the
  // application runs itself (message boxes) follow as any group's do.
  for (TView* v : Subviews()) {
    TRect r;
    if (v == menuBar) {
      r = {0, 0, w, 1};
    } else if (v == statusLine) {
      r = {0, h - 1, w, h};
    } else if (v == deskTop) {
      r = {0, 1, w, h - 1};
    } else {
      v->CalcBounds(r, delta);
    }
    v->Locate(r);
  }
  Redraw();
}

TView* TProgram::ValidView(TView* view) {
  if (view == nullptr) return nullptr;
  if (!view->Valid(cmValid)) {
    delete view;
    return nullptr;
  }
  return view;
}

}  // namespace tv
