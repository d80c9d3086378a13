#include "common/MessageBox.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "common/HelpContexts.h"
#include "platform/system/Paths.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "platform/views/ExecDialog.h"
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

constexpr int kTextWidth = kBoxWidth - 5;
// More rows than any desktop holds: a box never needs them.
constexpr int kMaxTextRows = 64;

// The text rows every box has: 3, or 4 for a long text.
int LeastRows(const std::string& text) { return text.size() > kOneLineLimit ? 4 : 3; }

// The rows text needs: the least, or as many as its lines wrap onto.
int TextRows(const std::string& text) {
  return std::max(LeastRows(text), static_cast<int>(tv::WrapText("\x03" + text, kTextWidth, kMaxTextRows).size()));
}

// True when every row of text laid out ends between words or after a "/":
// no word, and no file's name, was cut for want of room.
bool CutsNoWord(std::string_view text, const std::vector<tv::TTextRow>& rows) {
  std::size_t at = 0;
  for (const tv::TTextRow& row : rows) {
    at = text.find(row.text, at);
    if (at == std::string_view::npos) return false;
    at += row.text.size();
    const bool wordEnds = at >= text.size() || text[at] == ' ' || text[at] == '\r';
    if (!wordEnds && !row.text.empty() && row.text.back() != '/') return false;
  }
  return true;
}

// True when text fits the rows every box has, no word cut.
bool FitsBox(const std::string& text) {
  const int rows = LeastRows(text);
  const std::string centred = "\x03" + text;
  const std::vector<tv::TTextRow> laid = tv::WrapText(centred, kTextWidth, rows + 1);
  return static_cast<int>(laid.size()) <= rows && CutsNoWord(centred, laid);
}

}  // namespace

std::string FitPath(std::string_view before, std::string_view path, std::string_view after) {
  const auto text = [&](std::string_view head, std::string_view tail) {
    std::string t(before);
    t.append(head);
    if (!tail.empty()) t.append("...").append(tail);
    return t.append(after);
  };
  std::string whole = text(path, "");
  if (FitsBox(whole)) return whole;
  // Shorten the directories from their end, keeping the name whole, when a
  // separator stands after the first character.
  const std::size_t dirLength = sys::FSplit(path).dir.size();
  if (dirLength > 1) {
    const std::size_t slash = dirLength - 1;
    for (std::size_t keep = slash - 1; keep >= 1; --keep) {
      std::string t = text(path.substr(0, keep), path.substr(slash));
      if (FitsBox(t)) return t;
    }
  }
  // A name too long by itself keeps its end, where its extension is.
  for (std::size_t keep = path.size() > 1 ? path.size() - 1 : 0; keep >= 1; --keep) {
    std::string t = text(path.substr(0, 1), path.substr(path.size() - keep));
    if (FitsBox(t)) return t;
  }
  return whole;
}

std::string WithCause(std::string text, int cause) {
  if (cause != 0) text.append("\r\x03").append(sys::CauseText(cause));
  return text;
}

std::uint16_t MessageBox(const std::string& text, std::uint16_t options, std::uint16_t helpCtx) {
  // The text rows, the frame and a blank row above and below them, the buttons.
  const int height = TextRows(text) + 5;
  // Centred over the desktop's size but placed in screen coordinates: the box
  // runs in the application, not in the desktop.
  const tv::TPoint desk = tv::TProgram::deskTop->size;
  tv::TRect bounds(0, 0, kBoxWidth, height);
  bounds.Move((desk.x - kBoxWidth) / 2, (desk.y - height) / 2);
  return MessageBoxAt(bounds, text, options, helpCtx);
}

std::uint16_t MessageBoxAt(const tv::TRect& bounds, const std::string& text, std::uint16_t options,
                           std::uint16_t helpCtx) {
  auto dialog = std::make_unique<tv::TDialog>(bounds, TitleOf(options));
  dialog->helpCtx = helpCtx != 0 ? helpCtx : static_cast<std::uint16_t>(hcMessageBox | (options >> 8 & 0xF));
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
  return tv::ExecDialog(*tv::TProgram::application, std::move(dialog));
}

}  // namespace common
