/*
 * Asks for a text and moves a list's focus to the next entry that matches it. SearchTypes runs the
 * dialog and walks the list, while TypeMatches decides on each entry. A text that was entered is
 * kept in LastSearchText and offered at the next search.
 */
#include "browser/SearchTypes.h"

#include <string>

#include "browser/BrowserState.h"
#include "common/AskLine.h"
#include "common/HelpContexts.h"
#include "gamedata/EquipmentTable.h"
#include "platform/system/NameCase.h"
#include "platform/views/Button.h"
#include "platform/views/ListBox.h"

namespace browser {

namespace {

constexpr int kMaxSearchLength = 18;
constexpr std::size_t kNameEnd = 21;  // positions 1..21: glyph, blank, name

// The text "Find" ended with, or nothing after Cancel.
std::string AskSearchText() {
  using tv::TRect;
  const common::TLineQuestion question{TRect(0, 0, 28, 8), "Search", TRect(4, 2, 14, 3), "~T~ext", TRect(4, 3, 24, 4),
                                       kMaxSearchLength, {{TRect(9, 5, 19, 7), "~F~ind", tv::cmOK, tv::bfDefault}},
                                       common::hcSearch};
  return common::AskLine(question, LastSearchText);
}

}  // namespace

bool TypeMatches(std::string_view text, std::string_view entry) {
  const std::size_t at = sys::ToUpperAscii(entry.substr(0, gamedata::kTypeKeyLength)).find(sys::ToUpperAscii(text));
  // Offsets count from 0, so a match may begin at 20 but not at 21, though it may run on past the
  // name.
  return at != std::string::npos && at < kNameEnd;
}

void SearchTypes(tv::TListBox& list) {
  const tv::TStringList* entries = list.List();
  if (entries == nullptr || entries->empty() || list.focused >= static_cast<int>(entries->size())) return;
  const std::string text = AskSearchText();
  if (!text.empty()) {
    LastSearchText = text;
    const int count = static_cast<int>(entries->size());
    const int start = list.focused;
    int i = start;
    do {
      // With 5 entries and the focus on 3, the order is 4, 0, 1, 2, then 3, where the loop stops
      // untested. A single entry leads straight back to itself.
      i = (i + 1) % count;
    } while (i != start && !TypeMatches(text, (*entries)[static_cast<std::size_t>(i)]));
    list.FocusItem(i);
  }
  list.Select();
}

}  // namespace browser
