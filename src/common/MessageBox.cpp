#include "common/MessageBox.h"

#include <array>

#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "platform/views/Program.h"
#include "platform/views/StaticText.h"

namespace common {

namespace {

constexpr int kBoxWidth = 40;
constexpr std::size_t kOneLineLimit = 75;  // longer texts get a fourth text row
constexpr int kButtonWidth = 10;
constexpr int kButtonStep = 12;

struct ButtonSpec {
  std::uint16_t bit;
  const char* title;
  std::uint16_t command;
};

constexpr std::array<ButtonSpec, 4> kButtons{{
    {mbYesButton, "~Y~es", tv::cmYes},
    {mbNoButton, "~N~o", tv::cmNo},
    {mbCancelButton, "Cancel", tv::cmCancel},
    {mbOKButton, "~O~K", tv::cmOK},
}};

const char* TitleOf(std::uint16_t options) {
  switch (options & 3) {
    case mbWarning: return "Warning";
    case mbError: return "Error";
    case mbInformation: return "Information";
    default: return "Confirm";
  }
}

}  // namespace

std::uint16_t MessageBox(const std::string& text, std::uint16_t options) {
  const int height = text.size() > kOneLineLimit ? 9 : 8;
  // Centred over the desktop's size but placed in screen coordinates: the box
  // runs in the application, not in the desktop.
  const tv::TPoint desk = tv::TProgram::deskTop->size;
  tv::TRect bounds(0, 0, kBoxWidth, height);
  bounds.Move((desk.x - kBoxWidth) / 2, (desk.y - height) / 2);
  return MessageBoxAt(bounds, text, options);
}

std::uint16_t MessageBoxAt(const tv::TRect& bounds, const std::string& text, std::uint16_t options) {
  auto* dialog = new tv::TDialog(bounds, TitleOf(options));
  const int w = bounds.Width();
  const int h = bounds.Height();
  dialog->Insert(new tv::TStaticText(tv::TRect(3, 2, w - 2, h - 3), "\x03" + text));

  int count = 0;
  for (const ButtonSpec& b : kButtons) {
    if (options & b.bit) ++count;
  }
  int x = (w - (kButtonStep * count - 2)) / 2;
  // Inserted left to right; the last one ends up focused, so Enter presses it.
  for (const ButtonSpec& b : kButtons) {
    if (!(options & b.bit)) continue;
    dialog->Insert(new tv::TButton(tv::TRect(x, h - 3, x + kButtonWidth, h - 1), b.title, b.command, tv::bfNormal));
    x += kButtonStep;
  }
  const std::uint16_t result = tv::TProgram::application->ExecView(dialog);
  delete dialog;
  return result;
}

}  // namespace common
