#pragma once
// The browser's search: asks for a piece of text and moves the list's focus
// to the next entry whose glyph, blank or name holds it, in any case.
#include <string_view>

namespace tv {
class TListBox;
}

namespace browser {

// True when the first occurrence of text in the first 24 characters of
// entry (a type key) begins within its first 21 (the glyph, the blank and
// the name); letters a to z compare regardless of case, everything else
// exactly.
bool TypeMatches(std::string_view text, std::string_view entry);

// Runs the "Search" dialog, offering LastSearchText selected. "Find" with a
// text searches forward from the entry after the focused one, wrapping at
// the end, and stops at the first match or back at the focused entry, which
// is never tested itself. Cancel or an empty text change nothing. The list
// is the focused control afterwards. Nothing happens on an empty list.
void SearchTypes(tv::TListBox& list);

}  // namespace browser
