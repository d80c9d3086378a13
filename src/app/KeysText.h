#pragma once
// What the "Keys" window lists: for the screen in front, its keys and
// buttons with what each does, then the keys that work everywhere.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// One line of the list: a key (or several) and what it does; a line
// without keys is a heading.
struct TKeyLine {
  std::string keys;
  std::string what;
};

// The screens that have keys of their own besides the help contexts: the
// desktop (no window open) and any other dialog or message box.
constexpr std::uint16_t hcDeskTop = 0x100;
constexpr std::uint16_t hcDialog = 0x101;

// The lines for the screen of help context helpCtx.
std::vector<TKeyLine> KeysFor(std::uint16_t helpCtx);

}  // namespace app
