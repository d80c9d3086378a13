#pragma once
// The bytes that bring a terminal's screen from what it shows to the cells
// the views wrote: only the cells that changed, each change of attributes
// in as few capability strings as it needs, and the cursor moved the
// shortest way the terminal offers. It knows the terminal only by its
// capability strings and writes into a string, so that the driver can send
// a whole update in one write and tests can give it any terminal.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/screen/Colors.h"
#include "platform/screen/Driver.h"

namespace screen {

// What TermOutput needs of the terminal's description.
struct TerminalStrings {
  int colors = 0;                // the terminal's colour count; 0 without colour
  std::string cursorAddress;     // cup: row and column
  std::string columnAddress;     // hpa: column (may be empty)
  std::string repeatChar;        // rep: a character and a count (may be empty)
  std::string eraseChars;        // ech: a count (may be empty)
  bool eraseInColour = false;    // bce: erasing fills with the background colour
  std::string resetModes;        // sgr0
  std::string bold, reverse, underline;
  std::string setForeground, setBackground;  // setaf and setab, or setf and setb
  bool pcColourOrder = false;                // the colours numbered as setf and setb do
  std::string cursorOn, cursorOff;  // cnorm, civis
  bool moveInModes = true;          // msgr: moving in bold, reverse or underline is safe
  bool lastCellScrolls = false;     // automatic margins without the newline glitch
  // Puts the parameters into a capability string (tiparm for a real
  // terminal). Each string is made once and kept.
  std::function<std::string(const std::string&, int, int)> format;
};

class TermOutput {
 public:
  explicit TermOutput(TerminalStrings strings);

  int Colours() const { return s_.colors; }

  // A new size; nothing the terminal shows is known any more.
  void Resize(int width, int height);
  // The terminal's screen, attributes, cursor and its visibility are unknown
  // (the screen was entered anew): the next Update writes every cell.
  void Forget();
  // Appends to out the bytes that make the terminal show cells (Width x
  // Height, row by row) with the cursor at (cursorX, cursorY) if visible.
  void Update(const std::vector<Cell>& cells, int cursorX, int cursorY, bool cursorVisible, std::string& out);

 private:
  // A cell's bytes: its UTF-8 and how many of them.
  struct Glyph {
    char bytes[4];
    std::uint8_t size;
  };

  // The capability with its parameters, made at the first use of slot.
  const std::string& Made(std::string& slot, const std::string& capability, int p1, int p2);
  const std::string& Cup(int x, int y);
  const std::string& Column(int x);
  void MoveTo(int x, int y, std::string& out);
  std::size_t MoveCost(int x, int y);
  void SetLook(std::uint8_t attr, std::string& out);
  // Writes cells [from, to) of row y, the cursor already at from.
  void WriteRun(const Cell* row, int from, int to, int y, std::string& out);
  std::size_t GapCost(const Cell* row, int from, int to) const;
  // Whether a run of n cells like c is erased rather than written.
  bool Erases(Cell c, int n) const;

  TerminalStrings s_;
  std::array<TerminalColors, 256> looks_{};  // each attribute byte's look on this terminal
  std::array<Glyph, 256> glyphs_{};
  std::size_t eraseCost_ = 0;   // the least run worth erasing, less one
  std::size_t repeatCost_ = 0;  // the least run worth repeating, less one
  std::vector<std::string> cups_, columns_, erases_;  // made by position or count
  std::string scratch_;                               // a cursor address not kept
  std::array<std::string, 16> foreground_{}, background_{};
  int width_ = 0;
  int height_ = 0;
  std::vector<Cell> shown_;  // what the terminal shows, when known_
  bool known_ = false;
  TerminalColors mode_;    // the attributes the terminal is in, when modeKnown_
  bool modeKnown_ = false;
  int curX_ = -1;         // where the terminal's cursor is; -1 unknown
  int curY_ = -1;
  int cursorShown_ = -1;  // 1 shown, 0 hidden, -1 unknown
};

}  // namespace screen
