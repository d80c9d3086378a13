#pragma once
// The terminal driver interface: views write cells into the driver's screen
// buffer and read input events from it. Two drivers implement it: the
// terminal driver for real terminals and the memory driver for tests.
#include <cstdint>
#include <memory>
#include <string>

namespace screen {

// One screen cell: a code page 437 character and a PC attribute byte
// (low nibble foreground, high nibble background, as the PC text screen).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

enum class InputKind : std::uint8_t {
  None,       // nothing arrived within the timeout
  Key,        // keyCode holds the PC key code (scan code * 256 + character)
  MouseDown,  // button pressed; buttons holds the pressed set
  MouseUp,    // button released
  MouseMove,  // pointer moved (with or without a button held)
  WheelUp,
  WheelDown,
  Resize,     // the terminal changed size; Width/Height are already new
  Quit,       // SIGINT, SIGTERM or SIGHUP arrived
};

enum MouseButton : std::uint8_t { mbLeftButton = 1, mbRightButton = 2, mbMiddleButton = 4 };

struct InputEvent {
  InputKind kind = InputKind::None;
  std::uint16_t keyCode = 0;
  std::uint8_t buttons = 0;
  int x = 0;
  int y = 0;
};

class Driver {
 public:
  virtual ~Driver() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // How many colours the screen shows; 0 where it shows none (vt100), and
  // the attribute bytes' colours become reverse, bold and underline.
  virtual int Colours() const = 0;
  // Writes n cells at (x, y) into the screen buffer; clipped to the screen.
  virtual void Put(int x, int y, const Cell* cells, int n) = 0;
  virtual Cell At(int x, int y) const = 0;
  virtual void SetCursor(int x, int y, bool visible) = 0;
  // Makes the screen buffer visible (a no-op for the memory driver).
  virtual void Flush() = 0;
  // Waits at most timeoutMs (negative: forever) for the next input event.
  virtual InputEvent Poll(int timeoutMs) = 0;
  // Milliseconds of a monotonic clock; the framework times double clicks
  // and mouse auto-repeat with it.
  virtual std::uint64_t NowMs() const = 0;
  // Leaves the screen (terminal as before start) and re-enters it.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

}  // namespace screen
