/*
 * Pads the decimal digits to three places if shorter, then appends mark.
 */
#include "gamedata/NumText.h"

namespace gamedata {

std::string NumText(unsigned value, char mark) {
  std::string text = std::to_string(value);
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  text += mark;
  return text;
}

}  // namespace gamedata
