#include "filedialogs/GameFileInfoPane.h"

#include "common/Commands.h"
#include "filedialogs/GameFileDialog.h"

namespace filedialogs {

namespace {

// Mark where a text wider than the pane was cut: the start of a path, the
// end of a name.
constexpr char kCutLeft = '\xAE';
constexpr char kCutRight = '\xAF';

}  // namespace

TGameFileInfoPane::TGameFileInfoPane(const tv::TRect& bounds) : tv::TView(bounds) { eventMask |= tv::evBroadcast; }

const tv::TPalette& TGameFileInfoPane::GetPalette() const {
  static const tv::TPalette palette = tv::MakePalette({30});
  return palette;
}

void TGameFileInfoPane::Draw() {
  const auto color = static_cast<std::uint8_t>(GetColor(1));
  const auto width = static_cast<std::size_t>(size.x);
  tv::TDrawBuffer b;

  // The path keeps its end, where the directory being listed is named.
  // Directory and WildCard come expanded (the dialog sets them from full
  // names), so no look at the disk is needed on every redraw.
  std::string path;
  if (const auto* dialog = dynamic_cast<const TGameFileDialog*>(owner)) path = dialog->Directory + dialog->WildCard;
  if (width > 1 && path.size() > width - 1) path = kCutLeft + path.substr(path.size() - (width - 2));
  b.MoveChar(0, ' ', color, size.x);
  b.MoveStr(1, path, color);
  WriteLine(0, 0, size.x, 1, b);

  // A name too long to leave room for the title is cut, the title kept.
  std::string name = file.Name;
  const std::size_t room = width > 4 + file.Title.size() ? width - 4 - file.Title.size() : 0;
  if (name.size() > room && room > 0) name = name.substr(0, room - 1) + kCutRight;
  b.MoveChar(0, ' ', color, size.x);
  if (!name.empty()) b.MoveStr(0, " " + name + "   " + std::string(file.Title), color);
  WriteLine(0, 1, size.x, 1, b);
}

void TGameFileInfoPane::HandleEvent(tv::TEvent& event) {
  tv::TView::HandleEvent(event);
  if (event.what == tv::evBroadcast && event.message.command == common::cmGameFileFocused &&
      event.message.infoPtr != nullptr) {
    file = *static_cast<const TGameFileRec*>(event.message.infoPtr);
    DrawView();
  }
}

}  // namespace filedialogs
