/*
 * Wraps the terminfo lookups so that a missing capability has one result per type. They read the
 * description setupterm made current, so Load has to succeed before them.
 */
#include "platform/screen/TermInfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace terminfo {
namespace {

// tigetstr returns null for an absent capability and -1 as a pointer for a name that is not a
// string capability.
bool Present(const char* value) { return value != nullptr && value != reinterpret_cast<char*>(-1); }

// Without the padding delays some descriptions hold ("$<5>", "$<2/>"): they
// were for slow serial lines, and writing them would show them as text.
std::string WithoutPadding(const char* value) {
  std::string out;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* q = p + 2;
      while ((*q >= '0' && *q <= '9') || *q == '.' || *q == '*' || *q == '/') ++q;
      // Only a closed, non-empty form is dropped: "a$<5>b" gives "ab", while "$<>" stays. p is
      // left on the '>', which the loop's ++p then passes.
      if (*q == '>' && q > p + 2) {
        p = q;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

}  // namespace

bool Load() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
  if (Present(tigetstr("cup"))) return true;
  Unload();
  return false;
}

void Unload() {
  if (cur_term == nullptr) return;
  del_curterm(cur_term);
  // With this null, a second Unload returns at once.
  cur_term = nullptr;
}

std::string String(const char* name) {
  const char* value = tigetstr(name);
  return Present(value) ? WithoutPadding(value) : "";
}

int Number(const char* name) {
  const int value = tigetnum(name);
  return value >= 0 ? value : -1;
}

bool Flag(const char* name) { return tigetflag(name) > 0; }

std::string Format(const std::string& capability, int p1, int p2) {
  const char* value = tiparm(capability.c_str(), p1, p2);
  return value != nullptr ? WithoutPadding(value) : "";
}

}  // namespace terminfo
