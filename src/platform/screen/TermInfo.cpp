/*
 * Looks up the terminal's capabilities through the terminfo library and hands them out as strings,
 * numbers and flags. Load has to succeed before the lookups, which read the library's current
 * terminal, cur_term, until Unload frees it. Strings lose their padding on the way out, and
 * Parameterized also withholds one that fails UsesOnlyNumbers; Format then puts the numbers in.
 */
#include "platform/screen/TermInfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace terminfo {
namespace {

// tigetstr answers null for an absent capability and -1 for a name that is no string capability.
bool Present(const char* value) { return value != nullptr && value != reinterpret_cast<char*>(-1); }

// Without the padding delays some descriptions hold ("$<5>", "$<2/>"): they
// were for slow serial lines, and writing them would show them as text.
std::string WithoutPadding(const char* value) {
  std::string out;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* q = p + 2;
      while ((*q >= '0' && *q <= '9') || *q == '.' || *q == '*' || *q == '/') ++q;
      if (*q == '>' && q > p + 2) {
        // Lands on the '>', which the loop's ++p steps over; an empty or unclosed "$<" stays as
        // text.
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
  if (!Parameterized("cup", 2).empty()) return true;
  Unload();
  return false;
}

void Unload() {
  if (cur_term == nullptr) return;
  del_curterm(cur_term);
  cur_term = nullptr;
}

std::string String(const char* name) {
  const char* value = tigetstr(name);
  return Present(value) ? WithoutPadding(value) : "";
}

std::string Parameterized(const char* name, int params) {
  std::string value = String(name);
  return UsesOnlyNumbers(value, params) ? value : "";
}

bool UsesOnlyNumbers(std::string_view capability, int params) {
  auto isOneOf = [](char c, std::string_view set) { return set.find(c) != std::string_view::npos; };
  const std::size_t n = capability.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (capability[i] != '%' || ++i == n) continue;
    const char op = capability[i];
    if (op == 's' || op == 'l') return false;
    if (op == 'p') {
      // %p1 ... %p9 push a parameter.
      if (i + 1 < n && capability[i + 1] - '0' > params) return false;
      ++i;
    } else if (op == '{') {
      while (i < n && capability[i] != '}') ++i;  // %{number}
    } else if (op == '\'') {
      // Stops on the closing quote, so a quoted '%' is not read as starting an operator.
      i += 2;  // %'c'
    } else if (op == ':' || isOneOf(op, "# .0123456789")) {
      // A printf-like output, %[[:]flags][width[.precision]] and its
      // letter; without ':' a '+' or '-' is arithmetic, not a flag.
      std::size_t k = op == ':' ? i + 1 : i;
      while (k < n && isOneOf(capability[k], "-+# .0123456789")) ++k;
      // In "%:-5s", k passes "-5" and meets the 's': refused.
      if (k < n && capability[k] == 's') return false;
      i = k;
    }
  }
  return true;
}

int Number(const char* name) {
  const int value = tigetnum(name);
  // tigetnum gives -2 for a name that is not numeric; that becomes -1 too.
  return value >= 0 ? value : -1;
}

bool Flag(const char* name) { return tigetflag(name) > 0; }

std::string Format(const std::string& capability, int p1, int p2) {
  const char* value = tiparm(capability.c_str(), p1, p2);
  return value != nullptr ? WithoutPadding(value) : "";
}

}  // namespace terminfo
