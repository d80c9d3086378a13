#pragma once
// Turns the bytes a terminal sends into input events with PC key codes.
//
// We decode the raw bytes ourselves rather than rely on terminfo's key
// list: terminals send Home and End in half a dozen forms, SGR mouse reports
// are not in terminfo at all, and a pure decoder can be tested with byte
// strings and a fake clock.
//
// Mouse reports come in the SGR form or, from a terminal that does not
// honour it, the X10 form (ESC [ M and three raw bytes); no byte of either
// is ever typed, even when a report is cut short. Mouse events carry
// 0-based cell coordinates and, in `buttons`, the set of buttons held once
// the event has happened (so a MouseUp of the only button held carries 0).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/screen/Driver.h"

namespace screen {

class KeyDecoder {
 public:
  using Clock = std::function<std::uint64_t()>;
  // A lone Esc, or a sequence cut short, is taken as typed once no further
  // byte has arrived for this long.
  static constexpr int kEscTimeoutMs = 25;

  explicit KeyDecoder(Clock clock);

  void Feed(std::string_view bytes);
  // The next complete event, or an event of kind None when the bytes so far
  // make none (yet).
  InputEvent Next();
  // Milliseconds until a pending partial sequence times out (0 if it has);
  // -1 when nothing is pending.
  int PendingTimeoutMs() const;

 private:
  // Overlong: the bytes so far start a sequence too long to be a key; they
  // and the rest of it, as it arrives, are dropped.
  enum class Parse { Event, Skip, NeedMore, Overlong };
  Parse ParseFront(InputEvent& out, std::size_t& used) const;
  Parse ParseEscape(InputEvent& out, std::size_t& used) const;
  Parse ParseCsi(InputEvent& out, std::size_t& used) const;
  Parse ParseUtf8(InputEvent& out, std::size_t& used) const;
  bool TimedOut() const;
  void SkipCsiRest();

  Clock clock_;
  std::string pending_;
  std::uint64_t lastByteMs_ = 0;
  std::uint8_t held_ = 0;  // mouse buttons held, updated as events are taken
  bool skippingCsi_ = false;  // inside an overlong sequence
};

}  // namespace screen
