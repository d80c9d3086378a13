// varnok-keydump: shows what the terminal driver decodes from your terminal.
//
// Run it in the terminal where a key or the mouse misbehaves, press the keys,
// click and scroll; each event is listed with its PC key code (hex), its name
// where it has one, and the mouse position and buttons. Press q twice in a row
// to quit (a single q is listed like any key); the list is printed to standard
// output when it ends, ready to paste into a report.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/TerminalDriver.h"
#include "platform/screen/KeyCodes.h"

namespace {

// Lists decoded terminal input live, then prints it as a plain list once the driver is gone. The
// loop in main polls one event at a time, Describe turns it into a line of text with KeyName
// supplying the key's name, and Show redraws the screen from the recent lines. Two lists are kept:
// a capped one for the screen and a complete one that outlives the driver for the final printout.
constexpr std::string_view kHelp =
    "Usage: varnok-keydump\n"
    "Shows what Varnok receives from this terminal for each key you press, each\n"
    "mouse click and wheel step and each resize: the PC key code in hex with the\n"
    "key's name, or the mouse position and buttons. Run it in the terminal where\n"
    "a key or the mouse seems to do nothing in Varnok.\n"
    "\n"
    "Press q twice in a row to end it (a single q is listed like any key). The\n"
    "list is then printed to standard output, ready to paste into a report.\n"
    "\n"
    "  -h, --help  print this help and exit\n";

using screen::InputEvent;
using screen::InputKind;

// Tries the most specific reading first: the fixed table, then function keys, Alt, Ctrl, and last
// the character in the low byte. The order matters, since Space would otherwise come out as a
// quoted blank. An empty result means the code has no name, and Describe then shows the hex code
// alone.
std::string KeyName(std::uint16_t code) {
  struct Named {
    std::uint16_t code;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {screen::kbEsc, "Esc"}, {screen::kbEnter, "Enter"}, {screen::kbTab, "Tab"},
      {screen::kbShiftTab, "Shift+Tab"}, {screen::kbBack, "Backspace"}, {screen::kbSpace, "Space"},
      {screen::kbAltSpace, "Alt+Space"}, {screen::kbUp, "Up"}, {screen::kbDown, "Down"},
      {screen::kbLeft, "Left"}, {screen::kbRight, "Right"}, {screen::kbHome, "Home"},
      {screen::kbEnd, "End"}, {screen::kbPgUp, "PgUp"}, {screen::kbPgDn, "PgDn"},
      {screen::kbIns, "Ins"}, {screen::kbDel, "Del"}, {screen::kbShiftIns, "Shift+Ins"},
      {screen::kbShiftDel, "Shift+Del"}, {screen::kbCtrlIns, "Ctrl+Ins"},
      {screen::kbCtrlDel, "Ctrl+Del"}, {screen::kbCtrlLeft, "Ctrl+Left"},
      {screen::kbCtrlRight, "Ctrl+Right"}, {screen::kbCtrlHome, "Ctrl+Home"},
      {screen::kbCtrlEnd, "Ctrl+End"}, {screen::kbCtrlPgUp, "Ctrl+PgUp"},
      {screen::kbCtrlPgDn, "Ctrl+PgDn"}, {screen::kbF11, "F11"}, {screen::kbF12, "F12"},
  };
  for (const Named& n : kNames)
    if (n.code == code) return n.name;
  // The low byte must be zero because codes that carry a character can also fall within this
  // range. The high byte gives the number: 0x3B - 0x3A = 1 for F1, 0x44 - 0x3A = 10 for F10.
  if (code >= screen::kbF1 && code <= screen::kbF10 && (code & 0xFF) == 0)
    return "F" + std::to_string((code >> 8) - 0x3A);
  if (char c = screen::AltChar(code)) return std::string("Alt+") + c;
  auto ch = static_cast<unsigned>(code & 0xFF);
  // Low bytes 1 to 26 stand for Ctrl+A to Ctrl+Z, so 3 gives 'C'. The scan code must belong to
  // that same letter, which keeps out other keys that send the same control character.
  if (ch >= 1 && ch <= 26 && (code >> 8) == screen::ScanCodeOf(static_cast<char>('A' + ch - 1)))
    return std::string("Ctrl+") + static_cast<char>('A' + ch - 1);
  if (ch >= 0x20 && ch < 0x7F) return std::string("'") + static_cast<char>(ch) + "'";
  if (ch >= 0x80) return "CP437 character " + std::to_string(ch);
  return "";
}

// Only the mouse and wheel kinds leave the switch by break, so mouse is set when the shared format
// below uses it. Their labels are padded to ten characters to line up with the key lines.
std::string Describe(const InputEvent& e) {
  char text[96];
  const char* mouse = nullptr;
  switch (e.kind) {
    case InputKind::Key:
      std::snprintf(text, sizeof text, "key        0x%04X  %s", e.keyCode, KeyName(e.keyCode).c_str());
      return text;
    case InputKind::MouseDown: mouse = "mouse down"; break;
    case InputKind::MouseUp: mouse = "mouse up  "; break;
    case InputKind::MouseMove: mouse = "mouse move"; break;
    case InputKind::WheelUp: mouse = "wheel up  "; break;
    case InputKind::WheelDown: mouse = "wheel down"; break;
    case InputKind::Resize: return "resize";
    case InputKind::Quit: return "quit signal";
    case InputKind::None: return "";
  }
  std::snprintf(text, sizeof text, "%s x=%d y=%d buttons=%d", mouse, e.x, e.y, e.buttons);
  return text;
}

// The size is read from the driver on each call, so the redraw after a resize event uses the
// current one.
void Show(screen::Driver& d, const std::deque<std::string>& log) {
  std::vector<screen::Cell> row(static_cast<std::size_t>(d.Width()));
  auto line = [&](int y, const std::string& text, std::uint8_t attr) {
    // Fills the full width: longer text is cut off, and blanks after shorter text wipe what the
    // row held before.
    for (std::size_t x = 0; x < row.size(); ++x)
      row[x] = {x < text.size() ? static_cast<std::uint8_t>(text[x]) : std::uint8_t{' '}, attr};
    d.Put(0, y, row.data(), d.Width());
  };
  line(0, " varnok-keydump: press keys, click, scroll. q twice in a row ends it.", 0x70);
  int rows = d.Height() - 1;
  // Shows the newest entries that fit. With 24 rows and 30 entries, first is 6 and entries 6 to 29
  // appear; a shorter log starts at 0 and leaves the remaining rows blank.
  int first = static_cast<int>(log.size()) > rows ? static_cast<int>(log.size()) - rows : 0;
  for (int y = 0; y < rows; ++y) {
    std::size_t i = static_cast<std::size_t>(first + y);
    line(y + 1, i < log.size() ? " " + log[i] : "", 0x07);
  }
  d.SetCursor(0, 0, false);
  d.Flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string_view arg = argv[1];
    if (argc == 2 && (arg == "--help" || arg == "-h")) {
      std::cout << kHelp << std::flush;
      // The flush comes first so that a failed write shows in the stream's state and gives exit
      // code 1.
      return std::cout ? 0 : 1;
    }
    // When the first argument is a help option, the one after it is the surplus, so that is the
    // one named.
    std::cerr << "varnok-keydump: unknown argument '" << (arg == "--help" || arg == "-h" ? argv[2] : argv[1])
              << "'\nTry 'varnok-keydump --help'.\n";
    return 1;
  }
  // Declared outside the try block so it survives the driver, which is destroyed before the list
  // is printed.
  std::vector<std::string> all;
  try {
    screen::TerminalDriver driver;
    std::deque<std::string> log;
    int qs = 0;
    Show(driver, log);
    for (;;) {
      InputEvent e = driver.Poll(-1);
      if (e.kind == InputKind::None) continue;
      std::string text = Describe(e);
      all.push_back(text);
      log.push_back(text);
      // Bounds only the on-screen list; the final printout still holds every event.
      if (log.size() > 500) log.pop_front();
      if (e.kind == InputKind::Quit) break;
      bool q = e.kind == InputKind::Key && ((e.keyCode & 0xFF) == 'q' || (e.keyCode & 0xFF) == 'Q');
      // Any other event resets the count, mouse and resize events included: q, x, q counts 1, 0, 1
      // and goes on. Both closing q's are already in the printed list.
      qs = q ? qs + 1 : 0;
      if (qs == 2) break;
      Show(driver, log);
    }
  } catch (const std::exception& error) {
    std::cerr << "varnok-keydump: " << error.what() << '\n';
    return 1;
  }
  for (const std::string& line : all) std::cout << line << '\n';
  return 0;
}
