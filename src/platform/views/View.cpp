/*
 * Gives a view its place, state, colours, clipped output and mouse tracking. Changes of state or
 * bounds paint nothing themselves: DrawView marks the screen dirty through TProgram, and Draw runs
 * later, when the tree is repainted, and writes to the driver through WriteRows. Colour, position,
 * visibility and focus are worked out along the owner chain, which must end at the application
 * before anything is drawn. The command set, its change flag and topView_ are shared by all views.
 */
#include "platform/views/View.h"

#include <bitset>

#include "platform/views/Group.h"
#include "platform/views/Program.h"

namespace tv {

namespace {

// One bit for each 16-bit command number, all on at first. As a static inside a function it is
// ready even when another file's start-up code uses it.
std::bitset<65536>& Commands() {
  static std::bitset<65536> set = std::bitset<65536>().set();
  return set;
}
bool commandSetChanged = false;

void SetCommand(std::uint16_t command, bool enable) {
  if (Commands()[command] == enable) return;
  Commands()[command] = enable;
  commandSetChanged = true;
}

const TPalette kEmptyPalette;
constexpr std::uint8_t kErrorAttr = 0xCF;

}  // namespace

TView* TView::topView_ = nullptr;

TView::TView(const TRect& bounds)
    : origin(bounds.a), size{bounds.Width(), bounds.Height()} {}

TView::~TView() {
  if (owner != nullptr) owner->Remove(this);
  // Otherwise TopView would hand out a pointer to a deleted view.
  if (topView_ == this) topView_ = nullptr;
}

// ---- Drawing ----------------------------------------------------------------

void TView::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', MapColor(1), size.x);
  WriteLine(0, 0, size.x, size.y, b);
}

void TView::DrawView() {
  if (Exposed()) TProgram::Invalidate();
}

const TPalette& TView::GetPalette() const { return kEmptyPalette; }

std::uint16_t TView::GetColor(std::uint16_t color) const {
  const auto lo = static_cast<std::uint8_t>(color & 0xFF);
  const auto hi = static_cast<std::uint8_t>(color >> 8);
  // A zero half stays 0, where MapColor would make it kErrorAttr. GetColor(0x0302) maps 2 into the
  // low byte and 3 into the high one.
  const std::uint16_t mappedLo = lo != 0 ? MapColor(lo) : 0;
  const std::uint16_t mappedHi = hi != 0 ? MapColor(hi) : 0;
  return static_cast<std::uint16_t>(mappedHi << 8 | mappedLo);
}

// Looks the index up in the view's own palette, then the result in the owner's, and so on to the
// root; what comes out last is the attribute. Indexes count from 1. With the one-entry palette
// {6}, index 1 becomes 6, and entry 6 of the next palette is read. An empty palette passes the
// index on unchanged; 0 or an index past the end gives kErrorAttr.
std::uint8_t TView::MapColor(std::uint8_t index) const {
  if (index == 0) return kErrorAttr;
  std::uint8_t color = index;
  for (const TView* v = this; v != nullptr; v = v->owner) {
    const TPalette& p = v->GetPalette();
    if (p.empty()) continue;
    if (color > p.size()) return kErrorAttr;
    color = p[color - 1];
    if (color == 0) return kErrorAttr;
  }
  return color;
}

bool TView::GlobalClip(TPoint& offset, TRect& clip) const {
  // One walk up the owner chain: every view on it visible (as Exposed asks),
  // the offset summed and the extent cut by each owner's.
  offset = {0, 0};
  clip = GetExtent();
  const TView* v = this;
  for (; v->owner != nullptr; v = v->owner) {
    if (!v->GetState(sfVisible)) return false;
    offset = offset + v->origin;
    // Move first, because the owner's extent is in the owner's coordinates. An 8 by 3 view at
    // (2,1) in a 6 by 10 owner at (10,5) on the application is cut from (2,1)-(10,4) to
    // (2,1)-(6,4), then moved to (12,6)-(16,9).
    clip.Move(v->origin.x, v->origin.y);
    clip.Intersect(v->owner->GetExtent());
  }
  return v->GetState(sfVisible) && v == TProgram::application && !clip.IsEmpty();
}

void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf) { WriteRows(x, y, w, h, buf, w); }

// The same w cells on each of the h rows.
void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf) { WriteRows(x, y, w, h, buf, 0); }

void TView::WriteRows(int x, int y, int w, int h, const TDrawBuffer& buf, int stride) {
  TPoint offset;
  TRect clip;
  if (!GlobalClip(offset, clip)) return;
  screen::Driver& driver = TProgram::application->driver;
  for (int row = 0; row < h; ++row) {
    const int gy = offset.y + y + row;
    if (gy < clip.a.y || gy >= clip.b.y) continue;
    const int srcStart = row * stride;
    int from = std::max(offset.x + x, clip.a.x);
    int to = std::min(offset.x + x + w, clip.b.x);
    // Cells cut off on the left are skipped in the source too: a row of 8 cells starting at column
    // 10, with a clip from 12 to 16, has skip 2 and puts out four cells.
    const int skip = from - (offset.x + x);
    // Stops at the end of the buffer; for a row that starts beyond it, to falls below from and
    // nothing is put.
    to = std::min(to, from + buf.Width() - srcStart - skip);
    if (to > from) driver.Put(from, gy, buf.Data() + srcStart + skip, to - from);
  }
}

void TView::WriteChar(int x, int y, std::uint8_t ch, std::uint8_t color, int count) {
  if (count <= 0) return;
  TDrawBuffer b(count);
  b.MoveChar(0, ch, MapColor(color), count);
  WriteBuf(x, y, count, 1, b);
}

void TView::WriteStr(int x, int y, std::string_view str, std::uint8_t color) {
  if (str.empty()) return;
  TDrawBuffer b(static_cast<int>(str.size()));
  b.MoveStr(0, str, MapColor(color));
  WriteBuf(x, y, static_cast<int>(str.size()), 1, b);
}

// ---- Events -----------------------------------------------------------------

void TView::HandleEvent(TEvent& event) {
  // A click on a view that is not selected selects it; the click itself goes
  // on to the view only with ofFirstClick.
  if (event.what == evMouseDown && (options & ofSelectable) != 0 &&
      !GetState(sfSelected) && !GetState(sfDisabled)) {
    // A refused focus change uses up the click even with ofFirstClick.
    if (!Focus() || (options & ofFirstClick) == 0) ClearEvent(event);
  }
}

void TView::ClearEvent(TEvent& event) {
  event.what = evNothing;
  // Message returns this pointer, so its caller learns which view took the event.
  event.message.infoPtr = this;
}

bool TView::GetEvent(TEvent& event) {
  if (TProgram::application == nullptr) {
    event = TEvent{};
    return false;
  }
  return TProgram::application->NextEvent(event);
}

void TView::PutEvent(const TEvent& event) {
  if (TProgram::application != nullptr) TProgram::application->PostEvent(event);
}

void TView::PutCommand(std::uint16_t command, void* info) {
  TEvent e;
  e.what = evCommand;
  e.message.command = command;
  e.message.infoPtr = info;
  PutEvent(e);
}

bool TView::MouseInView(TPoint global) const { return GetExtent().Contains(MakeLocal(global)); }

// Waits for an event in mask or the release of the button and drops what comes between. The
// caller's event is overwritten; false ends the caller's tracking loop.
bool TView::MouseEvent(TEvent& event, std::uint16_t mask) {
  do {
    // Input ended, or the program is asked to quit: as if released.
    if (!GetEvent(event) || TProgram::QuitRequested()) return false;
  } while ((event.what & (mask | evMouseUp)) == 0);
  return event.what != evMouseUp;
}

// ---- Geometry ---------------------------------------------------------------

TRect TView::GetBounds() const { return {origin, origin + size}; }

TRect TView::GetExtent() const { return {0, 0, size.x, size.y}; }

TRect TView::GetClipRect() const {
  TPoint offset;
  TRect clip;
  if (!GlobalClip(offset, clip)) return {};
  clip.Move(-offset.x, -offset.y);
  return clip;
}

TPoint TView::MakeGlobal(TPoint local) const {
  for (const TView* v = this; v != nullptr; v = v->owner) local = local + v->origin;
  return local;
}

TPoint TView::MakeLocal(TPoint global) const {
  for (const TView* v = this; v != nullptr; v = v->owner) global = global - v->origin;
  return global;
}

void TView::Locate(const TRect& bounds) {
  TPoint min;
  TPoint max;
  SizeLimits(min, max);
  TRect r = bounds;
  // The minimum wins over a smaller maximum, which also keeps the bounds of std::clamp in order.
  // The upper left corner stays as asked.
  r.b.x = r.a.x + std::clamp(r.Width(), min.x, std::max(min.x, max.x));
  r.b.y = r.a.y + std::clamp(r.Height(), min.y, std::max(min.y, max.y));
  if (r != GetBounds()) {
    DrawView();  // the old place needs repainting too
    ChangeBounds(r);
  }
}

void TView::MoveTo(int x, int y) { Locate({x, y, x + size.x, y + size.y}); }

void TView::GrowTo(int w, int h) { Locate({origin.x, origin.y, origin.x + w, origin.y + h}); }

void TView::ChangeBounds(const TRect& bounds) {
  origin = bounds.a;
  size = {bounds.Width(), bounds.Height()};
  DrawView();
}

void TView::CalcBounds(TRect& bounds, TPoint delta) {
  bounds = GetBounds();
  // Both flags of an axis move the view, the high one alone stretches it: with delta (5,0),
  // gfGrowHiX makes it 5 wider, and with gfGrowLoX as well it shifts 5 to the right.
  if ((growMode & gfGrowLoX) != 0) bounds.a.x += delta.x;
  if ((growMode & gfGrowHiX) != 0) bounds.b.x += delta.x;
  if ((growMode & gfGrowLoY) != 0) bounds.a.y += delta.y;
  if ((growMode & gfGrowHiY) != 0) bounds.b.y += delta.y;
  TPoint min;
  TPoint max;
  SizeLimits(min, max);
  bounds.b.x = bounds.a.x + std::clamp(bounds.Width(), min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.Height(), min.y, std::max(min.y, max.y));
}

void TView::SizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  max = {0x7FFF, 0x7FFF};
}

void TView::DragView(TEvent& event, std::uint8_t mode, TRect limits, TPoint minSize,
                     TPoint maxSize) {
  if (event.what != evMouseDown) return;
  SetState(sfDragging, true);
  if ((mode & dmDragMove) != 0) {
    // The distance from mouse to origin is kept, so the two need not be counted from the same
    // corner. Origin (10,5) pressed at (14,5) gives grab (-4,0); the mouse at (20,8) then asks for
    // origin (16,8).
    const TPoint grab = origin - event.mouse.where;
    while (MouseEvent(event, evMouseMove | evMouseAuto)) {
      TPoint p = event.mouse.where + grab;
      // Keep the view reachable: within the limits where the mode asks,
      // otherwise with at least one cell inside them.
      p.x = (mode & dmLimitLoX) != 0 ? std::max(p.x, limits.a.x)
                                     : std::max(p.x, limits.a.x - size.x + 1);
      // The high limit comes last and wins when the view is wider than the limits: 12 columns
      // within 0 to 10 are placed at -2.
      p.x = (mode & dmLimitHiX) != 0 ? std::min(p.x, limits.b.x - size.x)
                                     : std::min(p.x, limits.b.x - 1);
      p.y = (mode & dmLimitLoY) != 0 ? std::max(p.y, limits.a.y)
                                     : std::max(p.y, limits.a.y - size.y + 1);
      p.y = (mode & dmLimitHiY) != 0 ? std::min(p.y, limits.b.y - size.y)
                                     : std::min(p.y, limits.b.y - 1);
      MoveTo(p.x, p.y);
    }
  } else if ((mode & dmDragGrow) != 0) {
    const TPoint grab = size - event.mouse.where;
    while (MouseEvent(event, evMouseMove | evMouseAuto)) {
      const TPoint s = event.mouse.where + grab;
      GrowTo(std::clamp(s.x, minSize.x, std::max(minSize.x, maxSize.x)),
             std::clamp(s.y, minSize.y, std::max(minSize.y, maxSize.y)));
    }
  }
  SetState(sfDragging, false);
}

// ---- State ------------------------------------------------------------------

void TView::SetState(std::uint16_t state, bool enable) {
  const std::uint16_t before = state_;
  if (enable)
    state_ |= state;
  else
    state_ = static_cast<std::uint16_t>(state_ & ~state);
  // Without an owner or a real change only the bits are stored, with no repaint and no broadcast.
  if (owner == nullptr || before == state_) return;
  if ((state & sfVisible) != 0) {
    // DrawView would skip a view just hidden, as Exposed is already false, yet the place it leaves
    // must be painted.
    TProgram::Invalidate();
    if (!enable && owner->current == this) owner->ResetCurrent();
  }
  if ((state & sfFocused) != 0)
    Message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
  DrawView();
}

void TView::Select() {
  if ((options & ofSelectable) == 0 || owner == nullptr) return;
  if ((options & ofTopSelect) != 0) MakeFirst();
  owner->SetCurrent(this);
}

// Works from the outside in: the owner must have the focus before this view can get it, and a
// modal view or the root ends the climb. The owner's current view may refuse to let go; this owner
// then keeps it, though outer groups may have switched already.
bool TView::Focus() {
  if (owner == nullptr || GetState(sfModal)) return true;
  if (!owner->Focus()) return false;
  if (owner->current == this) return true;
  TView* old = owner->current;
  if (old != nullptr && (old->options & ofValidate) != 0 && !old->Valid(cmReleasedFocus))
    return false;
  Select();
  // Select does nothing without ofSelectable, so the outcome is checked.
  return owner->current == this;
}

void TView::Show() { SetState(sfVisible, true); }

void TView::Hide() { SetState(sfVisible, false); }

void TView::MakeFirst() {
  if (owner != nullptr) owner->BringToFront(this);
}

// Asks only for visibility up to the application; unlike GlobalClip, it counts a view that is
// clipped away entirely as exposed.
bool TView::Exposed() const {
  const TView* v = this;
  for (; v != nullptr; v = v->owner) {
    if (!v->GetState(sfVisible)) return false;
    if (v->owner == nullptr) break;
  }
  return v == TProgram::application;
}

// ---- Cursor -----------------------------------------------------------------

void TView::SetCursor(int x, int y) {
  cursor_ = {x, y};
  DrawView();
}

void TView::ShowCursor() { SetState(sfCursorVis, true); }

// ---- Modal execution, validation, data --------------------------------------

std::uint16_t TView::Execute() { return cmCancel; }

void TView::EndModal(std::uint16_t command) {
  TView* top = TopView();
  // The request goes to the top modal view; when that is this view itself, the base method does
  // nothing.
  if (top != nullptr && top != this) top->EndModal(command);
}

bool TView::Valid(std::uint16_t) { return true; }

std::size_t TView::DataSize() { return 0; }

void TView::GetData(void*) {}

void TView::SetData(const void*) {}

std::uint16_t TView::GetHelpCtx() { return helpCtx; }

TView* TView::NextView() const {
  if (owner == nullptr) return nullptr;
  const auto& list = owner->Subviews();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() || it + 1 == list.end() ? nullptr : *(it + 1);
}

TView* TView::TopView() const {
  // topView_ goes before the chain, which otherwise gives the nearest modal view, this one
  // included.
  if (topView_ != nullptr) return topView_;
  for (const TView* v = this; v != nullptr; v = v->owner)
    if (v->GetState(sfModal)) return const_cast<TView*>(v);
  return nullptr;
}

// ---- The global command set -------------------------------------------------

bool TView::CommandEnabled(std::uint16_t command) { return Commands()[command]; }

void TView::EnableCommand(std::uint16_t command) { SetCommand(command, true); }

void TView::DisableCommand(std::uint16_t command) { SetCommand(command, false); }

void TView::EnableCommands(std::initializer_list<std::uint16_t> commands) {
  for (auto c : commands) SetCommand(c, true);
}

void TView::DisableCommands(std::initializer_list<std::uint16_t> commands) {
  for (auto c : commands) SetCommand(c, false);
}

void TView::EnableAllCommands() {
  if (Commands().all()) return;
  Commands().set();
  commandSetChanged = true;
}

// Reading clears the flag, so a change is reported to one caller only.
bool TView::TakeCommandSetChanged() {
  const bool changed = commandSetChanged;
  commandSetChanged = false;
  return changed;
}

void* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr) {
  if (receiver == nullptr) return nullptr;
  TEvent event;
  event.what = what;
  event.message.command = command;
  event.message.infoPtr = infoPtr;
  receiver->HandleEvent(event);
  // After ClearEvent, infoPtr is the view that took the event; an event left uncleared gives
  // nullptr, even if a handler acted on it.
  return event.what == evNothing ? event.message.infoPtr : nullptr;
}

}  // namespace tv
