#include "app/EditorMenuBar.h"

#include <string_view>

#include "common/AppState.h"

namespace app {

namespace {

constexpr std::string_view kMark = "Changed";
constexpr std::uint8_t kMenuNormal = 1;  // entry of the menu's palette
// The mark keeps a blank from the row's end, as the titles keep one.
constexpr int kMarkRightGap = 1;

}  // namespace

void TEditorMenuBar::Draw() {
  tv::TMenuBar::Draw();
  marked_ = common::GameModified;
  const int x = size.x - static_cast<int>(kMark.size()) - kMarkRightGap;
  if (marked_ && x >= 0) WriteStr(x, 0, kMark, kMenuNormal);
}

void TEditorMenuBar::UpdateMark() {
  if (marked_ != common::GameModified) DrawView();
}

}  // namespace app
