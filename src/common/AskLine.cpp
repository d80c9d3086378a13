/*
 * Builds a modal dialog from the question's data, runs it on the desktop and returns the text of
 * its input line, or an empty string after Cancel.
 */
#include "common/AskLine.h"

#include <memory>
#include <utility>

#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "platform/views/ExecDialog.h"
#include "platform/views/InputLine.h"
#include "platform/views/Label.h"
#include "platform/views/Program.h"

namespace common {

std::string AskLine(const TLineQuestion& question, std::string_view initial) {
  auto dialog = std::make_unique<tv::TDialog>(question.bounds, question.title);
  dialog->options |= tv::ofCentered;
  dialog->helpCtx = question.helpCtx;
  auto* line = new tv::TInputLine(question.lineBounds, question.maxLen);
  dialog->Insert(line);
  dialog->Insert(new tv::TLabel(question.labelBounds, question.label, line));
  for (const TLineButton& b : question.buttons) dialog->Insert(new tv::TButton(b.bounds, b.title, b.command, b.flags));
  line->SetText(initial);
  // Comes after the buttons are inserted, since the last view inserted would otherwise hold the
  // focus.
  line->Select();
  // The dialog's ownership moves into ExecDialog and line points into it, so the text is copied
  // out in the callback.
  return tv::ExecDialog(*tv::TProgram::deskTop, std::move(dialog), [line](tv::TDialog&, std::uint16_t result) {
    return result == tv::cmCancel ? std::string() : line->data;
  });
}

}  // namespace common
