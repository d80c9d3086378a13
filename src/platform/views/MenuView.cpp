/*
 * Runs one level of an open menu as a modal loop. Execute calls Run until it yields a value; Run
 * first opens a pending submenu, whose box runs the same loop inside ExecView, then takes one
 * event for HandleKey or HandleMouse. These return nullopt to go on, or end the level through
 * Finish, which records the reason in exit_ for the level above. Between steps the state lies in
 * current_ and open_: a handler sets open_, and the next Run shows the box.
 */
#include "platform/views/MenuView.h"

#include "platform/screen/KeyCodes.h"
#include "platform/system/NameCase.h"
#include "platform/views/Group.h"
#include "platform/views/MenuBox.h"
#include "platform/views/Program.h"

namespace tv {

TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parent)
    : TView(bounds), menu_(menu), parent_(parent) {
  eventMask |= evBroadcast;
}

const TPalette& TMenuView::GetPalette() const {
  static const TPalette palette = MakePalette({2, 3, 4, 5, 6, 7});
  return palette;
}

// The high byte is the hot key's palette index, the low byte the text's: 0x0604 gives text 4 and
// hot key 6. Disabled items repeat one index, so their hot key does not stand out.
std::uint16_t TMenuView::ItemColor(bool selected, bool disabled) const {
  if (selected) return GetColor(disabled ? 0x0505 : 0x0604);
  return GetColor(disabled ? 0x0202 : 0x0301);
}

bool TMenuView::IsSubMenuItem(int item) const {
  return item >= 0 && item < static_cast<int>(menu_->size()) &&
         (*menu_)[static_cast<std::size_t>(item)].IsSubMenu();
}

int TMenuView::NextSelectable(int from, int step) const {
  const int n = static_cast<int>(menu_->size());
  for (int k = 0; k < n; ++k) {
    // The added n keeps the index from going negative: with 5 items, from = -1 gives (-1 % 5 + 5)
    // % 5 = 4, the last item. An empty menu never gets here, so there is no division by zero.
    const int i = ((from + k * step) % n + n) % n;
    if ((*menu_)[static_cast<std::size_t>(i)].Selectable()) return i;
  }
  return -1;
}

void TMenuView::SetCurrent(int item) {
  if (item == current_) return;
  current_ = item;
  DrawView();
}

bool TMenuView::InParentChain(TPoint global) const {
  for (const TMenuView* v = parent_; v != nullptr; v = v->parent_)
    if (v->MouseInView(global)) return true;
  return false;
}

std::uint16_t TMenuView::Execute() {
  // The flags must be fresh before NextSelectable, which skips disabled items.
  UpdateMenu(*menu_);
  if (!Horizontal()) current_ = NextSelectable(0, 1);
  DrawView();
  std::uint16_t command = 0;
  for (;;) {
    if (auto result = Run()) {
      command = *result;
      break;
    }
  }
  // The bar lives on after its run and must drop its highlight; a box is a local of OpenSubMenu
  // and goes away.
  if (Horizontal()) {
    current_ = -1;
    open_ = false;
    DrawView();
  }
  return command;
}

// One step of the loop: show the pending submenu, then take one event (the
// one a closing submenu handed back, if any). A value ends this level with
// that command (0 for none).
std::optional<std::uint16_t> TMenuView::Run() {
  if (open_ && IsSubMenuItem(current_)) {
    // When the box passed an event back, this same step goes on to GetEvent. Returning here
    // instead would show the old box again before the event could change current_.
    if (auto result = OpenSubMenu()) return result;
  }
  TEvent event;
  // The input has ended, or the program is asked to quit.
  if (!GetEvent(event) || TProgram::QuitRequested()) return Finish(Exit::Closed);
  if ((event.what & evMouse) != 0) return HandleMouse(event);
  if (event.what == evKeyDown) return HandleKey(event);
  if (event.what == evBroadcast && event.message.command == cmCommandSetChanged && UpdateMenu(*menu_))
    DrawView();
  return std::nullopt;
}

std::optional<std::uint16_t> TMenuView::OpenSubMenu() {
  if (owner == nullptr) {
    // Left set, open_ would bring every later step back here.
    open_ = false;
    return std::nullopt;
  }
  TMenuItem& item = (*menu_)[static_cast<std::size_t>(current_)];
  TMenuBox box(SubMenuBounds(current_), &item.subMenu, this);
  const std::uint16_t command = owner->ExecView(&box);
  // The bar keeps its drop-down open while the user moves along it; a box
  // opens a nested box only on request.
  if (!Horizontal()) open_ = false;
  switch (box.ExitReason()) {
    case Exit::Chosen: return Finish(Exit::Chosen, command);
    // Closed is repeated at each level on the way out, so the whole menu goes away.
    case Exit::Closed: return Finish(Exit::Closed);
    case Exit::Escape:
      if (Horizontal() && !barEntered_) return Finish(Exit::Closed);
      open_ = false;
      break;
    case Exit::Passed: break;
  }
  DrawView();
  return std::nullopt;
}

std::optional<std::uint16_t> TMenuView::Finish(Exit exit, std::uint16_t command) {
  exit_ = exit;
  return command;
}

std::optional<std::uint16_t> TMenuView::PassToParent(const TEvent& event) {
  PutEvent(event);
  return Finish(Exit::Passed);
}

std::optional<std::uint16_t> TMenuView::Choose(int item) {
  if (item < 0) return std::nullopt;
  const TMenuItem& it = (*menu_)[static_cast<std::size_t>(item)];
  if (!it.Selectable()) return std::nullopt;
  // A submenu does not end this level; the next Run opens its box.
  if (it.IsSubMenu()) {
    SetCurrent(item);
    open_ = true;
    return std::nullopt;
  }
  return Finish(Exit::Chosen, it.command);
}

std::optional<std::uint16_t> TMenuView::HandleKey(const TEvent& event) {
  const std::uint16_t key = event.keyDown.keyCode;
  const bool parentIsBar = parent_ != nullptr && parent_->Horizontal();
  const int first = NextSelectable(0, 1);
  const int last = NextSelectable(-1, -1);
  switch (key) {
    case screen::kbEsc:
      return Finish(Horizontal() ? Exit::Closed : Exit::Escape);
    case screen::kbEnter:
      return Choose(current_);
    case screen::kbUp:
    case screen::kbDown:
      if (Horizontal()) {
        if (IsSubMenuItem(current_)) open_ = true;
      } else if (key == screen::kbDown) {
        SetCurrent(current_ < 0 ? first : NextSelectable(current_ + 1, 1));
      } else {
        // Without a current item Up needs its own case: -1 - 1 = -2 would wrap to the last item
        // but one.
        SetCurrent(current_ < 0 ? last : NextSelectable(current_ - 1, -1));
      }
      return std::nullopt;
    case screen::kbLeft:
    case screen::kbRight:
      if (Horizontal()) {
        const int step = key == screen::kbRight ? 1 : -1;
        SetCurrent(current_ < 0 ? first : NextSelectable(current_ + step, step));
        return std::nullopt;
      }
      if (key == screen::kbRight && IsSubMenuItem(current_)) return Choose(current_);
      // The bar still has open_ set, so after it moves to the next title it opens that title's box
      // at once.
      if (parentIsBar) return PassToParent(event);
      if (key == screen::kbLeft && parent_ != nullptr) return Finish(Exit::Escape);
      return std::nullopt;
    default:
      break;
  }
  // Hot letters: plain or with Alt. An Alt+letter that no item here takes
  // may belong to a level further out.
  const char alt = screen::AltChar(key);
  const char hot = alt != '\0' ? alt : sys::UpperAscii(static_cast<char>(event.keyDown.CharCode()));
  const int item = FindHotKey(*menu_, hot);
  if (item >= 0) {
    // A disabled item still takes its letter, so the key is not passed outward.
    if (!(*menu_)[static_cast<std::size_t>(item)].Selectable()) return std::nullopt;
    SetCurrent(item);
    return Choose(item);
  }
  if (alt != '\0' && parent_ != nullptr) return PassToParent(event);
  return std::nullopt;
}

std::optional<std::uint16_t> TMenuView::HandleMouse(const TEvent& event) {
  const TPoint where = event.mouse.where;
  const bool dragging = event.mouse.buttons != 0;
  const bool isMove = (event.what & (evMouseMove | evMouseAuto)) != 0;
  if (isMove && !dragging) return std::nullopt;
  if (!MouseInView(where)) {
    // Each level hands the event one step out until it reaches the view under the pointer.
    if (InParentChain(where)) return PassToParent(event);
    if (event.what == evMouseDown || event.what == evMouseUp) return Finish(Exit::Closed);
    if (isMove && !Horizontal()) SetCurrent(-1);
    return std::nullopt;
  }
  const int item = ItemAt(MakeLocal(where));
  if (event.what == evMouseDown) {
    if (Horizontal()) {
      // A press on empty bar, or on the title whose menu is open, closes it.
      if (item < 0 || (item == current_ && open_)) return Finish(Exit::Closed);
      open_ = IsSubMenuItem(item);
    }
    SetCurrent(item);
  } else if (isMove) {
    if (Horizontal()) {
      if (item < 0 || item == current_) return std::nullopt;
      open_ = IsSubMenuItem(item);
    }
    SetCurrent(item);
  } else if (event.what == evMouseUp) {
    if (item < 0) return Horizontal() ? Finish(Exit::Closed) : std::nullopt;
    SetCurrent(item);
    // Releasing over a title sets open_ again, so a plain click leaves the drop-down showing; in a
    // box the release is what picks the item.
    return Choose(item);
  }
  return std::nullopt;
}

}  // namespace tv
