#pragma once
// TScrollBar: vertical when one column wide, else horizontal. The mouse
// steps by the arrows (arStep) and the page areas (pgStep), repeating while
// held, and drags the thumb. Every change of the value is broadcast to the
// owner as cmScrollBarChanged; every press as cmScrollBarClicked.
#include <array>
#include <cstdint>

#include "platform/views/View.h"

namespace tv {

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  // Clamps value into [min, max] (max below min counts as min); redraws on
  // a change and broadcasts cmScrollBarChanged when the value changed.
  void SetParams(int value, int min, int max, int pgStep, int arStep);
  void SetValue(int value);
  void SetRange(int min, int max);
  void SetStep(int pgStep, int arStep);

  bool IsVertical() const { return size.x == 1; }

  int value = 0;
  int minVal = 0;
  int maxVal = 0;
  int pgStep = 1;
  int arStep = 1;

 private:
  enum class Part : std::uint8_t { None, BackArrow, ForwardArrow, PageBack, PageForward, Thumb };

  int Length() const;    // cells along the bar, at least 3
  int ThumbPos() const;  // thumb cell, 1 .. Length() - 2
  Part PartAt(TPoint local) const;
  int StepOf(Part part) const;
  void DragThumb(TEvent& event);

  std::array<std::uint8_t, 5> chars_;  // back arrow, forward arrow, page, thumb, empty
  int dragPos_ = 0;                    // thumb cell while dragging, else 0
};

}  // namespace tv
