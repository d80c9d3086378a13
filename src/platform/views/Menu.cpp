/*
 * Builds menu tables as plain values and walks them. The builders nest items by value, so a table
 * holds its submenus itself. FindShortcut and UpdateMenu recurse through those submenus, while
 * FindHotKey looks at one level; FindShortcut relies on the disabled flags that UpdateMenu last
 * stored.
 */
#include "platform/views/Menu.h"

#include "platform/views/HotKey.h"
#include "platform/views/View.h"

namespace tv {

TMenuItem NewItem(std::string name, std::string param, std::uint16_t keyCode, std::uint16_t command,
                  std::uint16_t helpCtx) {
  TMenuItem item;
  item.name = std::move(name);
  item.param = std::move(param);
  item.keyCode = keyCode;
  item.command = command;
  item.helpCtx = helpCtx;
  return item;
}

TMenuItem NewLine() {
  TMenuItem item;
  item.kind = TMenuItem::Kind::Separator;
  return item;
}

TMenuItem NewSubMenu(std::string name, std::uint16_t helpCtx, TMenu items) {
  TMenuItem item;
  item.kind = TMenuItem::Kind::SubMenu;
  item.name = std::move(name);
  item.helpCtx = helpCtx;
  item.subMenu = std::move(items);
  return item;
}

const TMenuItem* FindShortcut(const TMenu& menu, std::uint16_t keyCode) {
  // Items without a shortcut hold 0, so a search for 0 would return the first enabled one of them.
  if (keyCode == 0) return nullptr;
  for (const TMenuItem& item : menu) {
    if (item.IsSubMenu()) {
      if (const TMenuItem* found = FindShortcut(item.subMenu, keyCode)) return found;
    } else if (item.kind == TMenuItem::Kind::Command && !item.disabled && item.keyCode == keyCode) {
      return &item;
    }
  }
  return nullptr;
}

int FindHotKey(const TMenu& menu, char hot) {
  if (hot == '\0') return -1;
  for (std::size_t i = 0; i < menu.size(); ++i) {
    if (!menu[i].IsSeparator() && HotKey(menu[i].name) == hot) return static_cast<int>(i);
  }
  return -1;
}

bool UpdateMenu(TMenu& menu) {
  bool changed = false;
  for (TMenuItem& item : menu) {
    if (item.IsSubMenu()) {
      // The recursive call stands left of || so that it is not skipped: once changed is true,
      // later submenus must still get their flags.
      changed = UpdateMenu(item.subMenu) || changed;
    } else if (item.kind == TMenuItem::Kind::Command) {
      const bool disabled = !TView::CommandEnabled(item.command);
      changed = changed || disabled != item.disabled;
      item.disabled = disabled;
    }
  }
  return changed;
}

}  // namespace tv
