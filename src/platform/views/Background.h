#pragma once
// TBackground: fills its area with one pattern character (the desktop's
// light shade).
#include "platform/views/View.h"

namespace tv {

class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, std::uint8_t pattern);
  void Draw() override;
  const TPalette& GetPalette() const override;

  std::uint8_t pattern;
};

}  // namespace tv
