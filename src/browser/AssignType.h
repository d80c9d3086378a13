#pragma once
// Giving a listed type to the unit the editor shows.
#include <string_view>

namespace browser {

// Gives the unit the type entry names: its type index; no magic item for a
// siege engine; and, unless the user renamed the unit, the first word of its
// name (with the blank after it) followed by the type's full name, cut to 28
// characters, in its record and its roster entry. A new name that would be
// blank keeps the old one. False, changing nothing, without a game, a
// current unit or a record for entry.
bool AssignType(std::string_view entry);

}  // namespace browser
