#pragma once
// TListViewer: a list of range items shown in numCols columns of the view's
// height, with a divider (0xB3) after each column. It keeps a focused item
// and the first item shown (topItem), follows its scroll bars and keeps them
// up to date. Keys: Up, Down, Left/Right (a column's rows when there are
// several columns), PgUp, PgDn, Home, End, Ctrl+PgUp, Ctrl+PgDn; Space
// selects. Mouse: a click focuses the item under the pointer, dragging
// follows it, the wheel moves the focus, a double click selects. Enter is
// left to the dialog, whose default button it presses.
#include <cstdint>
#include <string>

#include "platform/views/View.h"

namespace tv {

class TScrollBar;

class TListViewer : public TView {
 public:
  TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;
  // A new height keeps the focused item in view and the rows filled.
  void ChangeBounds(const TRect& bounds) override;

  // The text of an item, at most maxLen characters are shown.
  virtual std::string GetText(int item, int maxLen);
  virtual bool IsSelected(int item);
  // Makes item the focused one and scrolls it into view.
  virtual void FocusItem(int item);
  // Broadcasts cmListItemSelected with this list as info.
  virtual void SelectItem(int item);
  // Palette index (1 normal active, 2 normal inactive, 3 focused,
  // 4 selected) to draw item with; a derived list may pick another entry,
  // e.g. 5 (the divider colour) for items it wants to mark.
  virtual std::uint8_t ItemColor(int item, std::uint8_t index);

  // FocusItem on item clamped into the list; nothing when the list is empty.
  void FocusItemNum(int item);
  void SetRange(int range);

  int numCols;
  int range = 0;
  int focused = 0;
  int topItem = 0;
  TScrollBar* hScrollBar;
  TScrollBar* vScrollBar;

 private:
  int ItemAt(TPoint local) const;
  // Moves topItem just enough to show item.
  void ScrollTo(int item);
  // The scroll bars' page steps, from the size.
  void SetSteps();
  int ColWidth() const { return size.x / numCols + 1; }
  void TrackMouse(TEvent& event);
  bool MoveKey(std::uint16_t key, int& newItem) const;
};

}  // namespace tv
