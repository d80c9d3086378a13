/*
 * Keeps an ordered list of subviews and passes drawing, events, state, data and validity questions
 * on to them. The list runs from back to front, so Draw walks it forwards and the mouse search
 * walks it backwards. At most one subview is current; it shares the group's focus and gets keys
 * and commands between the pre-process and post-process views. Handlers may insert or remove views
 * during an event, so changes_ rises with each change of the list and walks over a copy use it to
 * skip views that left. ExecView and Execute run a modal loop that endState ends.
 */
#include "platform/views/Group.h"

#include <algorithm>

#include "platform/views/Program.h"

namespace tv {

namespace {

constexpr std::uint16_t kFocusedEvents = evKeyboard | evCommand;
constexpr std::uint16_t kPositionalEvents = evMouse;
constexpr std::uint8_t kShadowAttr = 0x08;

bool CanBeCurrent(const TView* v) {
  return (v->options & ofSelectable) != 0 && v->GetState(sfVisible) && !v->GetState(sfDisabled);
}

}  // namespace

// The group accepts every event class, so what a subview receives depends on its own mask.
TGroup::TGroup(const TRect& bounds) : TView(bounds) { eventMask = 0xFFFF; }

TGroup::~TGroup() {
  // Tear down quietly: no focus changes or broadcasts to half-gone siblings.
  current = nullptr;
  std::vector<TView*> views;
  // The list is emptied and each owner cleared before the deletes, so a subview's destructor finds
  // neither its siblings here nor the group through owner.
  views.swap(subviews_);
  ++changes_;
  for (TView* v : views) {
    v->owner = nullptr;
    delete v;
  }
}

bool TGroup::Contains(const TView* view) const {
  return std::find(subviews_.begin(), subviews_.end(), view) != subviews_.end();
}

void TGroup::Insert(TView* view) { InsertBefore(view, nullptr); }

void TGroup::InsertBefore(TView* view, TView* target) {
  if (view == nullptr || view->owner == this) return;
  // A view has one owner at a time, so it leaves its old group before joining this one.
  if (view->owner != nullptr) view->owner->Remove(view);
  if ((view->options & ofCenterX) != 0) view->origin.x = (size.x - view->size.x) / 2;
  if ((view->options & ofCenterY) != 0) view->origin.y = (size.y - view->size.y) / 2;
  // A target that is not a subview gives end(), so the view then goes on top, as with Insert.
  auto pos = target != nullptr ? std::find(subviews_.begin(), subviews_.end(), target)
                               : subviews_.end();
  subviews_.insert(pos, view);
  ++changes_;
  view->owner = this;
  if (GetState(sfActive)) view->SetState(sfActive, true);
  // Inserting moves the focus: after several selectable views are inserted, the last one is
  // current.
  if (CanBeCurrent(view)) SetCurrent(view);
  view->DrawView();
}

void TGroup::Remove(TView* view) {
  auto it = std::find(subviews_.begin(), subviews_.end(), view);
  if (it == subviews_.end()) return;
  const bool wasCurrent = current == view;
  // Done while the view is still in the list and has its owner, so it sees its focus and selection
  // go.
  if (wasCurrent) SetCurrent(nullptr);
  const bool wasShown = view->Exposed();
  // Searched again, because the state changes made by SetCurrent may have altered the list and
  // invalidated it.
  subviews_.erase(std::find(subviews_.begin(), subviews_.end(), view));
  ++changes_;
  view->owner = nullptr;
  if (wasCurrent) ResetCurrent();
  if (wasShown) TProgram::Invalidate();
}

void TGroup::Delete(TView* view) {
  Remove(view);
  delete view;
}

bool TGroup::StillContains(const TView* view, std::uint64_t seen) const {
  // An equal count spares the search. Otherwise only pointers are compared, so view may already be
  // deleted.
  return changes_ == seen || Contains(view);
}

TView* TGroup::FirstThat(const std::function<bool(TView*)>& test) const {
  // The test may change the list, so a copy is walked; views inserted meanwhile are not visited.
  const std::vector<TView*> views = subviews_;
  const std::uint64_t seen = changes_;
  for (TView* v : views)
    if (StillContains(v, seen) && test(v)) return v;
  return nullptr;
}

// ---- Drawing ----------------------------------------------------------------

void TGroup::Draw() {
  for (TView* v : subviews_) {
    if (!v->GetState(sfVisible)) continue;
    v->Draw();
    // The shadow darkens what is on the screen so far, that is the views further back; those in
    // front are drawn over it later.
    if (v->GetState(sfShadow)) DrawShadow(v);
  }
}

void TGroup::DrawShadow(const TView* view) {
  TPoint offset;
  TRect clip;
  if (!GlobalClip(offset, clip)) return;
  const TRect b = view->GetBounds();
  // Two strips that do not overlap: the right one is two columns wide and includes the corner, the
  // bottom one is a single row. A view from (10,5) to (30,10) gets (30,6)-(32,11) and
  // (12,10)-(30,11).
  const TRect strips[] = {{b.b.x, b.a.y + 1, b.b.x + 2, b.b.y + 1},
                          {b.a.x + 2, b.b.y, b.b.x, b.b.y + 1}};
  screen::Driver& driver = TProgram::application->driver;
  for (TRect r : strips) {
    r.Move(offset.x, offset.y);
    r.Intersect(clip);
    for (int y = r.a.y; y < r.b.y; ++y)
      for (int x = r.a.x; x < r.b.x; ++x) {
        // The character stays and only its attribute changes, so the text under a shadow remains
        // readable.
        screen::Cell c = driver.At(x, y);
        c.attr = kShadowAttr;
        driver.Put(x, y, &c, 1);
      }
  }
}

// ---- Events -----------------------------------------------------------------

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  auto deliver = [&event](TView* v) {
    if (v == nullptr || (v->eventMask & event.what) == 0) return;
    // A disabled view gets no keys, commands or mouse events, but broadcasts still reach it.
    if (v->GetState(sfDisabled) && (event.what & (kFocusedEvents | kPositionalEvents)) != 0)
      return;
    v->HandleEvent(event);
  };
  if ((event.what & kFocusedEvents) != 0) {
    const std::vector<TView*> views = subviews_;
    const std::uint64_t seen = changes_;
    // Views read phase from their owner to tell the passes apart; a label takes its plain hot
    // letter in the last one only. A handler that uses the event sets it to evNothing, which stops
    // the remaining deliveries.
    phase = Phase::PreProcess;
    for (TView* v : views)
      if (event.what != evNothing && StillContains(v, seen) && (v->options & ofPreProcess) != 0) deliver(v);
    phase = Phase::Focused;
    // current is read here and not earlier, because a pre-process view may just have moved the
    // focus.
    if (event.what != evNothing) deliver(current);
    phase = Phase::PostProcess;
    for (TView* v : views)
      if (event.what != evNothing && StillContains(v, seen) && (v->options & ofPostProcess) != 0) deliver(v);
    phase = Phase::Focused;
  } else if ((event.what & kPositionalEvents) != 0) {
    const TPoint p = MakeLocal(event.mouse.where);
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
      if ((*it)->GetState(sfVisible) && (*it)->GetBounds().Contains(p)) {
        deliver(*it);
        // Only the topmost view under the pointer is tried, even if it ignores the event. Leaving
        // the loop at once also matters because the handler may have changed the list and
        // invalidated the iterator.
        break;
      }
    }
  } else if (event.what != evNothing) {
    const std::vector<TView*> views = subviews_;
    const std::uint64_t seen = changes_;
    for (TView* v : views)
      if (event.what != evNothing && StillContains(v, seen)) deliver(v);
  }
}

// ---- State and focus --------------------------------------------------------

void TGroup::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // Activity and dragging concern the whole window and go to all subviews, while focus goes to the
  // current one alone.
  const auto shared = static_cast<std::uint16_t>(state & (sfActive | sfDragging));
  if (shared != 0)
    for (TView* v : subviews_) v->SetState(shared, enable);
  if ((state & sfFocused) != 0 && current != nullptr) current->SetState(sfFocused, enable);
}

void TGroup::SetCurrent(TView* view) {
  if (current == view) return;
  TView* old = current;
  // The old view loses focus and selection before the new one gains them, so two siblings are not
  // selected at once. During these calls current still names the old view. The old view is not
  // asked through Valid.
  if (old != nullptr) {
    if (GetState(sfFocused)) old->SetState(sfFocused, false);
    old->SetState(sfSelected, false);
  }
  if (view != nullptr) {
    view->SetState(sfSelected, true);
    if (GetState(sfFocused)) view->SetState(sfFocused, true);
  }
  current = view;
}

void TGroup::ResetCurrent() {
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    if (CanBeCurrent(*it)) {
      SetCurrent(*it);
      return;
    }
  }
  SetCurrent(nullptr);
}

void TGroup::BringToFront(TView* view) {
  auto it = std::find(subviews_.begin(), subviews_.end(), view);
  // A view already on top is left alone, without a redraw or a new count.
  if (it == subviews_.end() || it + 1 == subviews_.end()) return;
  subviews_.erase(it);
  // The order also fixes the Tab order and the data record, so raising a view moves its data to
  // the end of the record.
  subviews_.push_back(view);
  ++changes_;
  view->DrawView();
}

TView* TGroup::FindNext(bool forwards) const {
  const int n = static_cast<int>(subviews_.size());
  if (n == 0) return nullptr;
  auto at = std::find(subviews_.begin(), subviews_.end(), current);
  // Without a current view the search starts one place before the first candidate: at n - 1 going
  // forwards, so that index 0 comes first, or at 0 going backwards, so that n - 1 does.
  int start = at == subviews_.end() ? (forwards ? n - 1 : 0) : static_cast<int>(at - subviews_.begin());
  for (int step = 1; step <= n; ++step) {
    // Adding n before the second remainder keeps the index from being negative: with four views,
    // one step back from 0 gives -1, then 3. Running up to step n also tries the start itself,
    // needed when nothing is current.
    const int i = ((forwards ? start + step : start - step) % n + n) % n;
    TView* v = subviews_[static_cast<std::size_t>(i)];
    if (v != current && CanBeCurrent(v)) return v;
  }
  return nullptr;
}

bool TGroup::FocusNext(bool forwards) {
  TView* next = FindNext(forwards);
  // Having no other view to go to counts as success.
  return next == nullptr || next->Focus();
}

void TGroup::ChangeBounds(const TRect& bounds) {
  const TPoint delta{bounds.Width() - size.x, bounds.Height() - size.y};
  origin = bounds.a;
  size = {bounds.Width(), bounds.Height()};
  // Subviews use coordinates relative to the group, so a mere move leaves them alone. Growing from
  // 40x10 to 50x12 passes them a delta of (10,2).
  if (delta.x != 0 || delta.y != 0) {
    for (TView* v : subviews_) {
      TRect r;
      v->CalcBounds(r, delta);
      v->ChangeBounds(r);
    }
  }
  DrawView();
}

// ---- Modal execution ----------------------------------------------------------

std::uint16_t TGroup::ExecView(TView* view) {
  if (view == nullptr) return cmCancel;
  const std::uint16_t saveOptions = view->options;
  TGroup* const saveOwner = view->owner;
  TView* const saveTop = topView_;
  TView* const saveCurrent = current;

  topView_ = view;
  // CanBeCurrent refuses a view without ofSelectable, so Insert does not make it current;
  // SetCurrent does so below, as it makes no such check.
  view->options = static_cast<std::uint16_t>(view->options & ~ofSelectable);
  view->SetState(sfModal, true);
  // A view without an owner is a guest: it is inserted for the run and removed afterwards, so the
  // caller still owns it.
  if (saveOwner == nullptr) Insert(view);
  SetCurrent(view);

  const std::uint16_t result = view->Execute();

  // The view that was current may have gone while the modal view ran.
  if (saveCurrent != view && Contains(saveCurrent) && saveCurrent->GetState(sfVisible))
    SetCurrent(saveCurrent);
  if (saveOwner == nullptr) Remove(view);
  view->SetState(sfModal, false);
  view->options = saveOptions;
  // Each call keeps the previous top view in a local variable, which lets modal runs nest.
  topView_ = saveTop;
  return result;
}

std::uint16_t TGroup::Execute() {
  do {
    // A refused command comes back here, is forgotten, and the loop goes on. A request to quit
    // ends the run without asking Valid.
    endState = 0;
    do {
      // Asked to quit: no modal loop may wait for input that will not come.
      if (TProgram::QuitRequested()) {
        endState = cmCancel;
        break;
      }
      TEvent event;
      GetEvent(event);
      HandleEvent(event);
    } while (endState == 0);
  } while (!TProgram::QuitRequested() && !Valid(endState));
  return endState;
}

void TGroup::EndModal(std::uint16_t command) {
  // Only a modal group ends its own loop; another hands the command to the base class.
  if (GetState(sfModal))
    endState = command;
  else
    TView::EndModal(command);
}

bool TGroup::Valid(std::uint16_t command) {
  // Moving the focus away concerns just the current subview, and only if it has ofValidate; other
  // commands ask the subviews in turn.
  if (command == cmReleasedFocus)
    return current == nullptr || (current->options & ofValidate) == 0 ||
           current->Valid(command);
  for (std::size_t i = 0; i < subviews_.size(); ++i)
    if (!subviews_[i]->Valid(command)) return false;
  return true;
}

// ---- Data record ----------------------------------------------------------------

std::size_t TGroup::DataSize() {
  std::size_t total = 0;
  // Records follow each other without padding: an input line with maxLen 10 takes 11 bytes, so the
  // next record starts at offset 11, perhaps unaligned.
  for (TView* v : subviews_) total += v->DataSize();
  return total;
}

void TGroup::GetData(void* rec) {
  auto* bytes = static_cast<std::uint8_t*>(rec);
  std::size_t offset = 0;
  for (TView* v : subviews_) {
    v->GetData(bytes + offset);
    offset += v->DataSize();
  }
}

void TGroup::SetData(const void* rec) {
  const auto* bytes = static_cast<const std::uint8_t*>(rec);
  std::size_t offset = 0;
  for (TView* v : subviews_) {
    // The offset advances by the same DataSize as in GetData, so a record fits only a group with
    // the same subviews in the same order.
    v->SetData(bytes + offset);
    offset += v->DataSize();
  }
}

}  // namespace tv
