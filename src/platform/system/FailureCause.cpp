/*
 * Keeps one errno for the whole process, which Fail overwrites at each failure and success leaves
 * alone, so it must be read before another failure replaces it.
 */
#include "platform/system/FailureCause.h"

#include <locale.h>
#include <string.h>

namespace sys {

namespace {

int& Cause() {
  static int cause = 0;
  return cause;
}

}  // namespace

int LastCause() { return Cause(); }

void ClearCause() { Cause() = 0; }

int Fail(int dosError, int cause) {
  Cause() = cause;
  return dosError;
}

std::string CauseText(int cause) {
  if (cause == 0) return {};
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c != static_cast<locale_t>(0) ? ::strerror_l(cause, c) : ::strerror(cause);
}

}  // namespace sys
