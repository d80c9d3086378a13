/*
 * Holds one hook and clears it before the call, so a nested restore finds none.
 */
#include "platform/system/TerminalRestore.h"

#include <utility>

namespace sys {

namespace {
void (*g_hook)() = nullptr;
}  // namespace

void SetTerminalRestoreHook(void (*hook)()) { g_hook = hook; }

void RestoreTerminal() {
  if (void (*hook)() = std::exchange(g_hook, nullptr)) hook();
}

}  // namespace sys
