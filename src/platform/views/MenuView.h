#pragma once
// TMenuView: what the menu bar and the drop-down boxes share. While a menu is
// open, each level runs its own modal loop (Execute, started by ExecView of
// the application) and opens the next level's box the same way. A level ends
// by choosing an item, by Esc, by a click outside every open menu, or by
// handing an event back to the level that opened it (Left and Right in a
// drop-down move along the bar; a mouse event over the bar goes to the bar).
#include <cstdint>
#include <optional>

#include "platform/views/Menu.h"
#include "platform/views/View.h"

namespace tv {

class TMenuView : public TView {
 public:
  // How a level's loop ended, for the level that opened it.
  enum class Exit : std::uint8_t { Chosen, Escape, Passed, Closed };

  TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parent);

  // Menu normal, disabled, shortcut, selected, selected disabled, selected
  // shortcut: entries 2 to 7 of the application's palette.
  const TPalette& GetPalette() const override;
  // Runs the open menu; returns the chosen command, or 0.
  std::uint16_t Execute() override;

  TMenu* Menu() const { return menu_; }
  int Current() const { return current_; }
  Exit ExitReason() const { return exit_; }

 protected:
  // The bar lays its items out in a row, a box in a column.
  virtual bool Horizontal() const = 0;
  // The item at a point in this view's coordinates, or -1.
  virtual int ItemAt(TPoint local) const = 0;
  // Where the drop-down box of submenu item goes, in the owner's coordinates.
  virtual TRect SubMenuBounds(int item) const = 0;

  // The colour pair for an item: normal or selected, enabled or disabled.
  std::uint16_t ItemColor(bool selected, bool disabled) const;
  bool IsSubMenuItem(int item) const;
  // The first selectable item from `from` stepping by `step` with wrap, or -1.
  int NextSelectable(int from, int step) const;

  int current_ = -1;
  bool open_ = false;  // the submenu of the current item is to be shown
  // The bar only: it was entered on its own (F10), so Esc in one of its
  // drop-downs returns to it instead of closing the menu.
  bool barEntered_ = false;

 private:
  std::optional<std::uint16_t> Run();
  std::optional<std::uint16_t> OpenSubMenu();
  std::optional<std::uint16_t> HandleKey(const TEvent& event);
  std::optional<std::uint16_t> HandleMouse(const TEvent& event);
  std::optional<std::uint16_t> Choose(int item);
  std::optional<std::uint16_t> PassToParent(const TEvent& event);
  std::optional<std::uint16_t> Finish(Exit exit, std::uint16_t command = 0);
  void SetCurrent(int item);
  bool InParentChain(TPoint global) const;

  TMenu* menu_;
  TMenuView* parent_;
  Exit exit_ = Exit::Closed;
};

}  // namespace tv
