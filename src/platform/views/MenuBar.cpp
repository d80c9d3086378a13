/*
 * Lays the menu titles out in one row and turns keys, presses and commands into runs of the menu.
 * HandleEvent picks a starting state, Open runs the bar through the owner's ExecView, and
 * SendCommand posts the command that comes back as a new event. TitleX and ItemAt add up the same
 * title widths, so drawing, mouse hits and box positions agree.
 */
#include "platform/views/MenuBar.h"

#include "platform/screen/KeyCodes.h"
#include "platform/views/Group.h"
#include "platform/views/MenuBox.h"

namespace tv {

namespace {
// Titles carry their own blanks (" ~F~ile "), so they start at the left edge.
constexpr int kFirstTitleX = 0;
}  // namespace

// The base class is built before items_, so it receives the address of a table that is not yet
// constructed. This works because the TMenuView constructor only stores the pointer.
TMenuBar::TMenuBar(const TRect& bounds, TMenu menu) : TMenuView(bounds, &items_, nullptr), items_(std::move(menu)) {
  options |= ofPreProcess | ofPostProcess;
  growMode = gfGrowHiX;
  UpdateMenu(items_);
}

int TMenuBar::TitleX(int item) const {
  int x = kFirstTitleX;
  for (int i = 0; i < item; ++i) x += CStrLen(items_[static_cast<std::size_t>(i)].name);
  return x;
}

int TMenuBar::ItemAt(TPoint local) const {
  if (local.y != 0) return -1;
  int x = kFirstTitleX;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const int w = CStrLen(items_[i].name);
    // A separator cannot be hit, but its width still moves x on, as it does in TitleX.
    if (!items_[i].IsSeparator() && local.x >= x && local.x < x + w) return static_cast<int>(i);
    x += w;
  }
  return -1;
}

// The box hangs below the title, its frame in line with the title's start.
TRect TMenuBar::SubMenuBounds(int item) const {
  const TPoint at{origin.x + TitleX(item), origin.y + 1};
  return TMenuBox::BoundsFor(items_[static_cast<std::size_t>(item)].subMenu, at, owner->GetExtent());
}

void TMenuBar::Draw() {
  TDrawBuffer b(size.x);
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(ItemColor(false, false)), size.x);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const int item = static_cast<int>(i);
    b.MoveCStr(TitleX(item), items_[i].name, ItemColor(item == Current(), items_[i].disabled));
  }
  WriteLine(0, 0, size.x, 1, b);
}

void TMenuBar::SendCommand(std::uint16_t command) {
  // Command 0 means that the menu closed without a choice.
  if (command == 0 || !CommandEnabled(command)) return;
  TEvent event;
  event.what = evCommand;
  event.message.command = command;
  PutEvent(event);
}

void TMenuBar::Open(int item, bool dropDown, bool entered) {
  if (owner == nullptr) return;
  current_ = item;
  open_ = dropDown;
  barEntered_ = entered;
  // The three fields must be set before this call, because Execute reads them: with open_ set on a
  // submenu title, the box shows before any event is read.
  SendCommand(owner->ExecView(this));
}

void TMenuBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown:
      if (!MouseInView(event.mouse.where)) return;
      // The press itself is the first event the open bar handles.
      PutEvent(event);
      ClearEvent(event);
      Open(-1, false, false);
      return;
    case evKeyDown: {
      const std::uint16_t key = event.keyDown.keyCode;
      if (key == screen::kbF10) {
        ClearEvent(event);
        Open(NextSelectable(0, 1), false, true);
        return;
      }
      const int title = FindHotKey(items_, screen::AltChar(key));
      if (screen::AltChar(key) != '\0' && title >= 0) {
        ClearEvent(event);
        const TMenuItem& it = items_[static_cast<std::size_t>(title)];
        if (it.IsSubMenu()) {
          Open(title, true, false);
        } else if (it.Selectable()) {
          SendCommand(it.command);
        }
        // The hot key of a disabled title is used up without effect.
        return;
      }
      if (owner != nullptr && owner->phase == Phase::PreProcess) return;
      if (const TMenuItem* item = FindShortcut(items_, key)) {
        ClearEvent(event);
        SendCommand(item->command);
      }
      return;
    }
    case evCommand:
      if (event.message.command == cmMenu) {
        ClearEvent(event);
        Open(NextSelectable(0, 1), false, true);
      }
      return;
    case evBroadcast:
      // UpdateMenu both stores the new flags and tells whether a redraw is needed.
      if (event.message.command == cmCommandSetChanged && UpdateMenu(items_)) DrawView();
      return;
    default:
      return;
  }
}

}  // namespace tv
