/*
 * Mirrors the list's focused entry into the name line: the constructor asks for broadcasts, and
 * HandleEvent turns the record carried by cmGameFileFocused into text.
 */
#include "filedialogs/GameFileInputLine.h"

#include "common/Commands.h"
#include "filedialogs/GameFileDialog.h"
#include "filedialogs/GameFileRec.h"
#include "platform/system/DirSearch.h"

namespace filedialogs {

TGameFileInputLine::TGameFileInputLine(const tv::TRect& bounds, int aMaxLen) : tv::TInputLine(bounds, aMaxLen) {
  eventMask |= tv::evBroadcast;
}

void TGameFileInputLine::HandleEvent(tv::TEvent& event) {
  tv::TInputLine::HandleEvent(event);
  if (event.what != tv::evBroadcast || event.message.command != common::cmGameFileFocused ||
      event.message.infoPtr == nullptr || GetState(tv::sfSelected))
    return;
  const auto& rec = *static_cast<const TGameFileRec*>(event.message.infoPtr);
  const auto* dialog = dynamic_cast<const TGameFileDialog*>(owner);
  // "~" typed means the home directory; an entry of that name is reached as "./~".
  const std::string name = rec.Name == "~" ? "./~" : rec.Name;
  if ((rec.Attr & sys::faDirectory) != 0 && dialog != nullptr)
    SetText(name + "/" + dialog->WildCard);
  else
    SetText(name);
}

}  // namespace filedialogs
