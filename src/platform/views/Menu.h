#pragma once
// Menu tables: the items of the menu bar and its drop-down boxes. A table is
// plain data; the menu views show it and keep each item's disabled state in
// step with the global command set.
#include <cstdint>
#include <string>
#include <vector>

namespace tv {

struct TMenuItem {
  enum class Kind : std::uint8_t { Command, SubMenu, Separator };

  Kind kind = Kind::Command;
  std::string name;            // '~' marks the hot key: "~O~pen..."
  std::uint16_t command = 0;   // sent when the item is chosen
  std::uint16_t keyCode = 0;   // shortcut key, 0 for none
  std::uint16_t helpCtx = 0;
  std::string param;           // shortcut text shown right-aligned: "Ctrl-O"
  std::vector<TMenuItem> subMenu;
  bool disabled = false;       // greyed and unselectable; follows the command set

  bool IsSeparator() const { return kind == Kind::Separator; }
  bool IsSubMenu() const { return kind == Kind::SubMenu; }
  // An item the user can move onto and choose.
  bool Selectable() const { return kind != Kind::Separator && !disabled; }
};

using TMenu = std::vector<TMenuItem>;

TMenuItem NewItem(std::string name, std::string param, std::uint16_t keyCode, std::uint16_t command,
                  std::uint16_t helpCtx = 0);
TMenuItem NewLine();
TMenuItem NewSubMenu(std::string name, std::uint16_t helpCtx, TMenu items);

// The enabled item of menu (searched through its submenus) whose shortcut is
// keyCode, or nullptr.
const TMenuItem* FindShortcut(const TMenu& menu, std::uint16_t keyCode);
// Index of the item of menu whose hot key is hot (upper case), or -1.
int FindHotKey(const TMenu& menu, char hot);
// Sets every command item's disabled state from the global command set;
// true when any state changed.
bool UpdateMenu(TMenu& menu);

}  // namespace tv
