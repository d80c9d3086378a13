/*
 * Runs the base class's handling first, then passes the same item to Changed.
 */
#include "controls/NotifyRadioButtons.h"

namespace controls {

void TNotifyRadioButtons::Press(int item) {
  tv::TRadioButtons::Press(item);
  Changed(item);
}

void TNotifyRadioButtons::MovedTo(int item) {
  tv::TRadioButtons::MovedTo(item);
  Changed(item);
}

}  // namespace controls
