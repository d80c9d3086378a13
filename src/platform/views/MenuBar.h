#pragma once
// TMenuBar: the one-row menu bar at the top of the application. It owns the
// menu table. F10 and Alt+hot key open it (Alt+hot key in pre-process, so it
// wins over the focused view). One Esc closes a menu opened with Alt+hot key
// or the mouse; after F10 the first Esc returns to the bar. The shortcut keys
// of enabled items turn into their commands when no other view used the key
// (post-process).
#include "platform/views/MenuView.h"

namespace tv {

class TMenuBar : public TMenuView {
 public:
  TMenuBar(const TRect& bounds, TMenu menu);

  void Draw() override;
  void HandleEvent(TEvent& event) override;

 protected:
  bool Horizontal() const override { return true; }
  int ItemAt(TPoint local) const override;
  TRect SubMenuBounds(int item) const override;

 private:
  int TitleX(int item) const;
  // Runs the bar modally from the given state, then sends the chosen
  // command. entered: opened on its own (F10), not with one of its menus.
  void Open(int item, bool dropDown, bool entered);
  void SendCommand(std::uint16_t command);

  TMenu items_;
};

}  // namespace tv
