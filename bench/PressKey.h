#pragma once
// A key press handled by the application and the screen repainted: what a
// user waits for after each key.
#include <cstdint>

#include "platform/views/Application.h"

inline void PressKey(tv::TApplication& app, std::uint16_t key) {
  tv::TEvent event;
  event.what = tv::evKeyDown;
  event.keyDown.keyCode = key;
  app.HandleEvent(event);
  app.Redraw();
}
