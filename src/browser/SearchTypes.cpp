#include "browser/SearchTypes.h"

#include <string>

#include "browser/BrowserState.h"
#include "gamedata/EquipmentTable.h"
#include "platform/system/NameCase.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "platform/views/InputLine.h"
#include "platform/views/Label.h"
#include "platform/views/ListBox.h"
#include "platform/views/Program.h"

namespace browser {

namespace {

constexpr int kMaxSearchLength = 18;
constexpr std::size_t kNameEnd = 21;  // positions 1..21: glyph, blank, name

// The text "Find" ended with, or nothing after Cancel.
std::string AskSearchText() {
  using tv::TRect;
  auto* dialog = new tv::TDialog(TRect(0, 0, 28, 8), "Search");
  dialog->options |= tv::ofCentered;
  auto* line = new tv::TInputLine(TRect(4, 3, 24, 4), kMaxSearchLength);
  dialog->Insert(line);
  dialog->Insert(new tv::TLabel(TRect(4, 2, 14, 3), "~T~ext", line));
  auto* find = new tv::TButton(TRect(0, 5, 10, 7), "~F~ind", tv::cmOK, tv::bfDefault);
  find->options |= tv::ofCenterX;
  dialog->Insert(find);
  line->SetText(LastSearchText);
  line->Select();
  const std::uint16_t result = tv::TProgram::deskTop->ExecView(dialog);
  std::string text = result == tv::cmCancel ? std::string() : line->data;
  delete dialog;
  return text;
}

}  // namespace

bool TypeMatches(std::string_view text, std::string_view entry) {
  const std::size_t at = sys::ToUpperAscii(entry.substr(0, gamedata::kTypeKeyLength)).find(sys::ToUpperAscii(text));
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
      i = (i + 1) % count;
    } while (i != start && !TypeMatches(text, (*entries)[static_cast<std::size_t>(i)]));
    list.FocusItem(i);
  }
  list.Select();
}

}  // namespace browser
