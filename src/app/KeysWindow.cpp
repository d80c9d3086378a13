#include "app/KeysWindow.h"

#include <algorithm>
#include <memory>

#include "app/KeysText.h"
#include "app/KeysView.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "platform/views/ExecDialog.h"
#include "platform/views/MenuView.h"
#include "platform/views/Program.h"
#include "platform/views/ScrollBar.h"

namespace app {

namespace {

constexpr int kWidth = 72;
// The frame, a blank row and the button's two rows around the list.
constexpr int kRowsAroundList = 5;
constexpr int kButtonWidth = 10;

bool shown = false;

}  // namespace

std::uint16_t HelpCtxInFront() {
  tv::TProgram* program = tv::TProgram::application;
  tv::TView* top = program->TopView();
  if (top != nullptr && top != program && dynamic_cast<tv::TMenuView*>(top) == nullptr)
    return top->GetHelpCtx() != 0 ? top->GetHelpCtx() : hcDialog;
  tv::TView* window = tv::TProgram::deskTop != nullptr ? tv::TProgram::deskTop->current : nullptr;
  return window != nullptr && window->GetHelpCtx() != 0 ? window->GetHelpCtx() : hcDeskTop;
}

void ShowKeys() {
  if (shown) return;
  std::vector<TKeyLine> lines = KeysFor(HelpCtxInFront());
  // Run by the application, so that it stands above a message box too.
  tv::TProgram* program = tv::TProgram::application;
  const int rows = static_cast<int>(lines.size());
  // Centred, it leaves the menu bar and the bottom row free.
  const int height = std::min(rows + kRowsAroundList, std::max(program->size.y - 2, kRowsAroundList + 1));
  auto dialog = std::make_unique<tv::TDialog>(tv::TRect(0, 0, kWidth, height), "Keys");
  dialog->options |= tv::ofCentered;
  auto* bar = new tv::TScrollBar(tv::TRect(kWidth - 3, 1, kWidth - 2, height - 4));
  dialog->Insert(bar);
  auto* list = new TKeysView(tv::TRect(1, 1, kWidth - 3, height - 4), bar, std::move(lines));
  dialog->Insert(list);
  const int buttonX = (kWidth - kButtonWidth) / 2;
  dialog->Insert(new tv::TButton(tv::TRect(buttonX, height - 3, buttonX + kButtonWidth, height - 1), "~O~K", tv::cmOK,
                                 tv::bfDefault));
  list->Select();
  shown = true;
  tv::ExecDialog(*program, std::move(dialog));
  shown = false;
}

}  // namespace app
