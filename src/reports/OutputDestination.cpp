/*
 * Asks the user where a report should go and returns the answer as text, opening nothing itself.
 */
#include "reports/OutputDestination.h"

#include "common/AskLine.h"
#include "common/HelpContexts.h"
#include "platform/system/Paths.h"
#include "platform/views/Button.h"

namespace reports {

std::string AskOutputDestination() {
  using tv::TRect;
  const common::TLineQuestion question{TRect(0, 0, 30, 8),
                                       "Output to",
                                       TRect(2, 2, 24, 3),
                                       "~D~evice or text file",
                                       TRect(2, 3, 28, 4),
                                       kDestinationLength,
                                       {{TRect(4, 5, 14, 7), "Cancel", tv::cmCancel, tv::bfNormal},
                                        {TRect(16, 5, 26, 7), "~O~K", tv::cmOK, tv::bfDefault}},
                                       common::hcOutputTo};
  // Cancelling and confirming an emptied line both give empty text, so a caller cannot tell them
  // apart; PrintTypeSpecs prints nothing in either case.
  return sys::ExpandHome(common::AskLine(question, "PRN"));
}

}  // namespace reports
