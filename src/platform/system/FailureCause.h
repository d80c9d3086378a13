#pragma once
// The host's reason for the last failure of the file layer, kept beside the
// DOS error numbers its calls return (the program's own logic and the
// run-time error report go by those numbers; a message names the reason).
// Every failing call of File, DirSearch, Paths and the fault seam records
// its errno here, or 0 when no host error lies behind it (a short read).
// A refusal made above the file layer records nothing, so an operation that
// reports its failures with the cause clears it before it starts.
#include <string>

namespace sys {

// The errno of the last failure since ClearCause, 0 when none is known.
int LastCause();
void ClearCause();
// Records cause as the last failure's and returns dosError.
int Fail(int dosError, int cause);
// The C library's text for cause ("Permission denied"); empty for 0. Taken
// in the C locale: messages show code page 437 bytes, and these are ASCII.
std::string CauseText(int cause);

}  // namespace sys
