#pragma once
// TDataText: a static text for text that comes from a game file (a unit's or
// a type's name). Such text is shown as it is, on the first row and cut to the
// width: a carriage return in it does not break the line, nor does a leading
// character 3 centre it; every byte shows as its own character.
#include "platform/views/StaticText.h"

namespace controls {

class TDataText : public tv::TStaticText {
 public:
  using tv::TStaticText::TStaticText;

  void Draw() override;
};

}  // namespace controls
