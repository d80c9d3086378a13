#pragma once
// TWindow: a framed group with a title, a number and window flags. cmClose
// closes a window that is not modal and ends a modal one with cmCancel.
#include <string>
#include <string_view>

#include "platform/views/Frame.h"
#include "platform/views/Group.h"

namespace tv {

// Window flags.
enum : std::uint8_t { wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08 };

// Window palettes: which part of the application palette a window uses.
enum : std::uint8_t { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };

constexpr std::int16_t wnNoNumber = 0;

class TWindow : public TGroup {
 public:
  TWindow(const TRect& bounds, std::string_view title, std::int16_t number);

  void HandleEvent(TEvent& event) override;
  const TPalette& GetPalette() const override;
  void SetState(std::uint16_t state, bool enable) override;
  void SizeLimits(TPoint& min, TPoint& max) override;
  // When the owner changes size, the grow mode applies and the window is
  // then moved back into sight where it left the owner.
  void CalcBounds(TRect& bounds, TPoint delta) override;

  // Deletes the window when Valid(cmClose) allows it.
  virtual void Close();
  // Toggles between the owner's whole extent and the bounds before.
  virtual void Zoom();

  std::uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
  std::string title;
  std::int16_t number;
  std::uint8_t palette = wpBlueWindow;
  TFrame* frame;

 private:
  TRect zoomRect_;
};

}  // namespace tv
