#pragma once
// Events: keyboard (PC key codes), mouse, commands and broadcasts.
#include <cstdint>

#include "platform/views/Geometry.h"

namespace tv {

enum : std::uint16_t {
  evNothing = 0x0000,
  evMouseDown = 0x0001,
  evMouseUp = 0x0002,
  evMouseMove = 0x0004,
  evMouseAuto = 0x0008,
  evMouseWheel = 0x0020,
  evKeyDown = 0x0010,
  evCommand = 0x0100,
  evBroadcast = 0x0200,

  evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel,
  evKeyboard = evKeyDown,
  evMessage = 0xFF00,
};

// Mouse buttons as in TEvent::mouse.buttons.
enum : std::uint8_t { mbLeft = 1, mbRight = 2, mbMiddle = 4 };
// Wheel directions as in TEvent::mouse.wheel.
enum : std::int8_t { mwUp = -1, mwDown = 1 };

struct TMouseEvent {
  TPoint where;            // global (screen) coordinates
  std::uint8_t buttons = 0;
  bool doubleClick = false;
  std::int8_t wheel = 0;
};

struct TKeyDownEvent {
  std::uint16_t keyCode = 0;  // scan code * 256 + character
  std::uint8_t CharCode() const { return static_cast<std::uint8_t>(keyCode & 0xFF); }
};

struct TMessageEvent {
  std::uint16_t command = 0;
  void* infoPtr = nullptr;
};

// Not a union: every part is always valid to read.
struct TEvent {
  std::uint16_t what = evNothing;
  TMouseEvent mouse;
  TKeyDownEvent keyDown;
  TMessageEvent message;
};

}  // namespace tv
