#pragma once
// A dialog that asks for one line of text: a label over an input line and
// buttons below, centred on the desktop.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/views/Geometry.h"

namespace common {

struct TLineButton {
  tv::TRect bounds;
  const char* title;
  std::uint16_t command;
  std::uint16_t flags;
};

struct TLineQuestion {
  tv::TRect bounds;
  const char* title;
  tv::TRect labelBounds;
  const char* label;
  tv::TRect lineBounds;
  int maxLen;
  std::vector<TLineButton> buttons;
  std::uint16_t helpCtx;
};

// Runs question with initial in its line, all of it selected. The text as
// it stands when the dialog ends other than by Cancel (it may be empty);
// the empty text after Cancel.
std::string AskLine(const TLineQuestion& question, std::string_view initial);

}  // namespace common
