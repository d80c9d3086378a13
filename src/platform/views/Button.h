#pragma once
// TButton: a titled button with a half-block shadow that issues a command.
// Space or Enter while focused, Alt+hot key (or the plain hot letter when the
// focused view does not take it), a click, and for the default button the
// dialog's cmDefault broadcast (Enter) press it. While its command is
// disabled in the global command set the button is greyed and unpressable.
#include <string>
#include <string_view>

#include "platform/views/View.h"

namespace tv {

enum : std::uint16_t {
  bfNormal = 0x00,
  bfDefault = 0x01,
  bfLeftJust = 0x02,
  bfBroadcast = 0x04,
};

class TButton : public TView {
 public:
  TButton(const TRect& bounds, std::string_view title, std::uint16_t command, std::uint16_t flags);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;

  // A non-default button takes the default role from the dialog's default
  // button (enable) or hands it back.
  void MakeDefault(bool enable);
  // Issues the command: queued as an evCommand event, or with bfBroadcast
  // broadcast to the owner with this button as info.
  virtual void Press();

  bool IsDefault() const { return amDefault_; }

  std::string title;
  std::uint16_t command;
  std::uint16_t flags;

 private:
  void DrawTitle(TDrawBuffer& b, int s, int i, std::uint16_t color) const;

  bool amDefault_;
  bool down_ = false;  // drawn pressed while the mouse holds it
};

}  // namespace tv
