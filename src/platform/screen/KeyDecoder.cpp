#include "platform/screen/KeyDecoder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/screen/Cp437.h"
#include "platform/screen/KeyCodes.h"

namespace screen {
namespace {

constexpr char kEsc = '\x1B';
// A CSI sequence longer than this is garbage, not a key; it is dropped.
constexpr std::size_t kMaxCsiLength = 64;

// A PC key in its plain, Shift, Ctrl and Alt forms.
struct NamedKey {
  std::uint16_t plain, shift, ctrl, alt;
};
constexpr NamedKey kUp{kbUp, kbUp, 0x8D00, 0x9800};
constexpr NamedKey kDown{kbDown, kbDown, 0x9100, 0xA000};
constexpr NamedKey kLeft{kbLeft, kbLeft, kbCtrlLeft, 0x9B00};
constexpr NamedKey kRight{kbRight, kbRight, kbCtrlRight, 0x9D00};
constexpr NamedKey kHome{kbHome, kbHome, kbCtrlHome, 0x9700};
constexpr NamedKey kEnd{kbEnd, kbEnd, kbCtrlEnd, 0x9F00};
constexpr NamedKey kPgUp{kbPgUp, kbPgUp, kbCtrlPgUp, 0x9900};
constexpr NamedKey kPgDn{kbPgDn, kbPgDn, kbCtrlPgDn, 0xA100};
constexpr NamedKey kIns{kbIns, kbShiftIns, kbCtrlIns, 0xA200};
constexpr NamedKey kDel{kbDel, kbShiftDel, kbCtrlDel, 0xA300};
constexpr NamedKey kF11{kbF11, 0x8700, 0x8900, 0x8B00};
constexpr NamedKey kF12{kbF12, 0x8800, 0x8A00, 0x8C00};

// F1-F10: plain 0x3B.., Shift 0x54.., Ctrl 0x5E.., Alt 0x68.. (scan codes).
constexpr NamedKey FunctionKey(int n) {
  if (n == 11) return kF11;
  if (n == 12) return kF12;
  auto code = [n](int base) { return static_cast<std::uint16_t>((base + n - 1) << 8); };
  return {code(0x3B), code(0x54), code(0x5E), code(0x68)};
}

// xterm's modifier parameter is 1 + (Shift 1 | Alt 2 | Ctrl 4).
std::uint16_t WithModifier(const NamedKey& key, int modifier) {
  int bits = modifier > 1 ? modifier - 1 : 0;
  if (bits & 4) return key.ctrl;
  if (bits & 2) return key.alt;
  if (bits & 1) return key.shift;
  return key.plain;
}

InputEvent KeyEvent(std::uint16_t code) {
  InputEvent e;
  e.kind = InputKind::Key;
  e.keyCode = code;
  return e;
}

std::uint16_t CharKey(std::uint8_t c) {
  std::uint8_t scan = c < 0x80 ? ScanCodeOf(static_cast<char>(c)) : 0;
  return static_cast<std::uint16_t>(scan << 8 | c);
}

std::uint16_t ControlKey(std::uint8_t b) {
  switch (b) {
    case 0x08: case 0x7F: return kbBack;
    case 0x09: return kbTab;
    case 0x0A: case 0x0D: return kbEnter;
    case 0x1C: return 0x2B1C;  // Ctrl+backslash
    case 0x1D: return 0x1B1D;  // Ctrl+]
    case 0x1E: return 0x071E;  // Ctrl+^
    case 0x1F: return 0x0C1F;  // Ctrl+_
    default: break;
  }
  char letter = static_cast<char>('A' + b - 1);
  return static_cast<std::uint16_t>(ScanCodeOf(letter) << 8 | b);
}

// Splits "a;b;c" into numbers; an empty field is 0. Returns false on any
// other character. Values are capped so that no arithmetic can overflow.
bool ParseParams(std::string_view text, std::vector<int>& out) {
  out.assign(1, 0);
  for (char c : text) {
    if (c == ';') {
      out.push_back(0);
    } else if (c >= '0' && c <= '9') {
      out.back() = std::min(out.back() * 10 + (c - '0'), 1000000);
    } else {
      return false;
    }
  }
  return true;
}

bool NamedFromTilde(int n, NamedKey& key) {
  switch (n) {
    case 1: case 7: key = kHome; return true;
    case 4: case 8: key = kEnd; return true;
    case 2: key = kIns; return true;
    case 3: key = kDel; return true;
    case 5: key = kPgUp; return true;
    case 6: key = kPgDn; return true;
    case 11: case 12: case 13: case 14: case 15: key = FunctionKey(n - 10); return true;
    case 17: case 18: case 19: case 20: case 21: key = FunctionKey(n - 11); return true;
    case 23: case 24: key = FunctionKey(n - 12); return true;
    default: return false;
  }
}

// The final letter of CSI and SS3 sequences: cursor keys, Home/End, F1-F4.
bool NamedFromLetter(char f, NamedKey& key) {
  switch (f) {
    case 'A': key = kUp; return true;
    case 'B': key = kDown; return true;
    case 'C': key = kRight; return true;
    case 'D': key = kLeft; return true;
    case 'H': key = kHome; return true;
    case 'F': key = kEnd; return true;
    case 'P': case 'Q': case 'R': case 'S': key = FunctionKey(f - 'P' + 1); return true;
    default: return false;
  }
}

// The bits of a mouse report's button number besides the button (0-2, or 3
// for none): the pointer moved, the wheel turned.
constexpr int kMotionBit = 32;
constexpr int kWheelBit = 64;

// A mouse report's button number b (the same in both forms) as an event.
// The event's `buttons` holds the one button concerned here; Next turns it
// into the held set. A release that names no button (b & 3 == 3, as the X10
// form sends every release) releases every held one.
bool MouseReport(int b, bool release, InputEvent& e) {
  if (b & 128) return false;  // buttons 8 and up
  int button = b & 3;
  if (b & kWheelBit) {
    if (release || button > 1) return false;  // horizontal wheel ignored
    e.kind = button == 0 ? InputKind::WheelUp : InputKind::WheelDown;
    return true;
  }
  static constexpr std::uint8_t kBits[] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
  e.buttons = kBits[button];
  if (b & kMotionBit) {
    e.kind = InputKind::MouseMove;
  } else if (button == 3) {
    if (!release) return false;
    e.kind = InputKind::MouseUp;
    e.buttons = mbLeftButton | mbMiddleButton | mbRightButton;
  } else {
    e.kind = release ? InputKind::MouseUp : InputKind::MouseDown;
  }
  return true;
}

// SGR mouse report ESC [ < b ; x ; y M|m, 1-based decimal coordinates.
bool SgrMouse(std::string_view params, char final, InputEvent& e) {
  std::vector<int> v;
  if (!ParseParams(params, v) || v.size() != 3) return false;
  if ((v[0] & (kWheelBit | kMotionBit | 3)) == 3) return false;  // SGR names the button it releases
  e.x = std::max(v[1] - 1, 0);
  e.y = std::max(v[2] - 1, 0);
  return MouseReport(v[0], final == 'm', e);
}

// X10 mouse report ESC [ M b x y: three raw bytes of 32 + the value, the
// coordinates 1-based (so 33-255 for 0-222). A coordinate byte below 33
// stands for no cell: the report is dropped.
bool X10Mouse(std::uint8_t b, std::uint8_t x, std::uint8_t y, InputEvent& e) {
  constexpr std::uint8_t kOffset = 32;
  if (b < kOffset || x <= kOffset || y <= kOffset) return false;
  const int button = b - kOffset;
  e.x = x - kOffset - 1;
  e.y = y - kOffset - 1;
  return MouseReport(button, (button & (kWheelBit | kMotionBit | 3)) == 3, e);  // a release names no button
}

// Whether the pending bytes begin a mouse report (SGR or X10), which is
// dropped whole when it is cut short, never typed.
bool StartsMouseReport(const std::string& bytes) {
  return bytes.size() >= 3 && bytes[0] == kEsc && bytes[1] == '[' && (bytes[2] == '<' || bytes[2] == 'M');
}

}  // namespace

KeyDecoder::KeyDecoder(Clock clock) : clock_(std::move(clock)) {}

void KeyDecoder::Feed(std::string_view bytes) {
  if (bytes.empty()) return;
  // A pause as long as the Esc timeout ends an overlong sequence too, so
  // that a cut-off one cannot swallow a key typed later.
  if (skippingCsi_ && TimedOut()) skippingCsi_ = false;
  pending_.append(bytes);
  lastByteMs_ = clock_();
}

bool KeyDecoder::TimedOut() const {
  return clock_() - lastByteMs_ >= static_cast<std::uint64_t>(kEscTimeoutMs);
}

int KeyDecoder::PendingTimeoutMs() const {
  if (pending_.empty()) return -1;
  std::uint64_t now = clock_();
  std::uint64_t due = lastByteMs_ + static_cast<std::uint64_t>(kEscTimeoutMs);
  return now >= due ? 0 : static_cast<int>(due - now);
}

InputEvent KeyDecoder::Next() {
  if (skippingCsi_) SkipCsiRest();
  while (!pending_.empty()) {
    InputEvent e;
    std::size_t used = 0;
    Parse result = ParseFront(e, used);
    if (result == Parse::NeedMore) {
      if (!TimedOut()) return InputEvent{};
      // Nothing more came: a mouse report cut short is dropped whole; a
      // pending Esc is the Esc key (ESC O is Alt+O, as SS3 can only be
      // completed by a further byte); a cut UTF-8 character is dropped byte
      // by byte.
      if (StartsMouseReport(pending_)) {
        used = pending_.size();
        result = Parse::Skip;
      } else if (pending_[0] == kEsc) {
        bool altO = pending_.size() >= 2 && pending_[1] == 'O';
        e = KeyEvent(altO ? kbAltO : kbEsc);
        used = altO ? 2 : 1;
        result = Parse::Event;
      } else {
        used = 1;
        result = Parse::Skip;
      }
    }
    pending_.erase(0, used);
    if (result == Parse::Overlong) {
      skippingCsi_ = true;
      SkipCsiRest();
      continue;
    }
    if (result == Parse::Skip) continue;
    switch (e.kind) {
      case InputKind::MouseDown: held_ |= e.buttons; e.buttons = held_; break;
      case InputKind::MouseUp: held_ &= static_cast<std::uint8_t>(~e.buttons); e.buttons = held_; break;
      case InputKind::MouseMove: held_ = e.buttons == 0 ? 0 : (held_ | e.buttons); e.buttons = held_; break;
      case InputKind::WheelUp: case InputKind::WheelDown: e.buttons = held_; break;
      default: break;
    }
    return e;
  }
  return InputEvent{};
}

void KeyDecoder::SkipCsiRest() {
  std::size_t n = 0;
  while (skippingCsi_ && n < pending_.size()) {
    const auto b = static_cast<unsigned char>(pending_[n]);
    if (b >= 0x20 && b <= 0x3F) {
      ++n;
      continue;
    }
    if (b >= 0x40 && b <= 0x7E) ++n;  // its final byte
    skippingCsi_ = false;
  }
  pending_.erase(0, n);
}

KeyDecoder::Parse KeyDecoder::ParseFront(InputEvent& out, std::size_t& used) const {
  auto b = static_cast<std::uint8_t>(pending_[0]);
  if (b == 0x1B) return ParseEscape(out, used);
  if (b >= 0x80) return ParseUtf8(out, used);
  used = 1;
  if (b == 0x00) return Parse::Skip;  // Ctrl+Space has no PC key code
  out = KeyEvent(b < 0x20 || b == 0x7F ? ControlKey(b) : CharKey(b));
  return Parse::Event;
}

KeyDecoder::Parse KeyDecoder::ParseEscape(InputEvent& out, std::size_t& used) const {
  if (pending_.size() < 2) return Parse::NeedMore;
  char c = pending_[1];
  if (c == '[') return ParseCsi(out, used);
  if (c == 'O') {
    if (pending_.size() < 3) return Parse::NeedMore;
    NamedKey key{};
    char f = pending_[2];
    if (f == 'M') {  // keypad Enter in application mode
      out = KeyEvent(kbEnter);
      used = 3;
      return Parse::Event;
    }
    if (NamedFromLetter(f, key)) {
      out = KeyEvent(key.plain);
      used = 3;
      return Parse::Event;
    }
    out = KeyEvent(kbAltO);  // Alt+Shift+O followed by something else
    used = 2;
    return Parse::Event;
  }
  std::uint16_t alt = c == ' ' ? std::uint16_t{kbAltSpace} : AltCode(c);
  if (alt != kbNoKey) {
    out = KeyEvent(alt);
    used = 2;
    return Parse::Event;
  }
  // Esc followed by anything else (another Esc, a control key): the Esc key
  // alone, and the next byte decoded on its own.
  out = KeyEvent(kbEsc);
  used = 1;
  return Parse::Event;
}

KeyDecoder::Parse KeyDecoder::ParseCsi(InputEvent& out, std::size_t& used) const {
  // Parameter and intermediate bytes are 0x20-0x3F; a final byte 0x40-0x7E ends it.
  auto byteAt = [this](std::size_t k) { return static_cast<unsigned char>(pending_[k]); };
  auto isFinal = [&](std::size_t k) { return byteAt(k) >= 0x40 && byteAt(k) <= 0x7E; };
  std::size_t i = 2;
  while (i < pending_.size() && byteAt(i) >= 0x20 && byteAt(i) <= 0x3F) ++i;
  if (i > kMaxCsiLength) {
    // Garbage, not a key: dropped up to its final byte, also when the rest
    // of it has not arrived yet.
    if (i == pending_.size()) {
      used = i;
      return Parse::Overlong;
    }
    used = isFinal(i) ? i + 1 : i;
    return Parse::Skip;
  }
  if (i == pending_.size()) return Parse::NeedMore;
  if (i == 2 && pending_[2] == 'M') {
    // The X10 form: its three bytes are raw, whatever they are.
    if (pending_.size() < 6) return Parse::NeedMore;
    used = 6;
    return X10Mouse(byteAt(3), byteAt(4), byteAt(5), out) ? Parse::Event : Parse::Skip;
  }
  if (!isFinal(i)) {
    used = i;  // not a sequence: drop what we have, decode the rest anew
    return Parse::Skip;
  }
  used = i + 1;
  std::string_view params(pending_.data() + 2, i - 2);
  char final = pending_[i];
  if (!params.empty() && params[0] == '<') {
    if ((final == 'M' || final == 'm') && SgrMouse(params.substr(1), final, out))
      return Parse::Event;
    return Parse::Skip;
  }
  std::vector<int> v;
  if (!ParseParams(params, v)) return Parse::Skip;
  int modifier = v.size() >= 2 ? v[1] : 1;
  NamedKey key{};
  if (final == '~') {
    if (!NamedFromTilde(v[0], key)) return Parse::Skip;
  } else if (final == 'Z') {
    out = KeyEvent(kbShiftTab);
    return Parse::Event;
  } else if (!NamedFromLetter(final, key)) {
    return Parse::Skip;
  }
  out = KeyEvent(WithModifier(key, modifier));
  return Parse::Event;
}

KeyDecoder::Parse KeyDecoder::ParseUtf8(InputEvent& out, std::size_t& used) const {
  auto at = [this](std::size_t k) { return static_cast<std::uint8_t>(pending_[k]); };
  std::uint8_t lead = at(0);
  std::size_t n;
  char32_t u;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    u = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    u = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    u = lead & 0x07u;
  } else {
    used = 1;
    return Parse::Skip;
  }
  // Second-byte limits that rule out overlong forms, surrogates and code
  // points past U+10FFFF.
  std::uint8_t low = 0x80, high = 0xBF;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  for (std::size_t k = 1; k < n; ++k) {
    if (k >= pending_.size()) return Parse::NeedMore;
    std::uint8_t c = at(k);
    if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) {
      used = 1;
      return Parse::Skip;
    }
    u = (u << 6) | (c & 0x3Fu);
  }
  used = n;
  std::optional<std::uint8_t> byte = UnicodeToCp437(u);
  if (!byte) return Parse::Skip;
  out = KeyEvent(CharKey(*byte));
  return Parse::Event;
}

}  // namespace screen
