// Feeds any bytes to the terminal key decoder as a terminal would: in reads
// of varying length with time passing between them. The input is a series
// of records, a header byte then up to 16 bytes of terminal input: the low
// four bits of the header give the read's length less one, the high four
// bits the milliseconds (times 4) that pass after it, so pauses below and
// above the Esc timeout both occur.
//
// Nothing may crash, and:
// - every event is well formed and each takes at least one byte;
// - splitting a read into single bytes that arrive at the same moment gives
//   the same events;
// - once the input stops and the Esc timeout has passed, no byte is left
//   pending.
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/screen/KeyDecoder.h"

using screen::InputEvent;
using screen::InputKind;
using screen::KeyDecoder;

namespace {

bool Same(const InputEvent& a, const InputEvent& b) {
  return a.kind == b.kind && a.keyCode == b.keyCode && a.buttons == b.buttons && a.x == b.x && a.y == b.y;
}

void CheckEvent(const InputEvent& e) {
  constexpr std::uint8_t kAllButtons = screen::mbLeftButton | screen::mbRightButton | screen::mbMiddleButton;
  switch (e.kind) {
    case InputKind::Key:
      if (e.keyCode == 0) abort();
      break;
    case InputKind::MouseDown:
    case InputKind::MouseUp:
    case InputKind::MouseMove:
    case InputKind::WheelUp:
    case InputKind::WheelDown:
      if (e.x < 0 || e.y < 0 || (e.buttons & ~kAllButtons) != 0) abort();
      break;
    default:
      abort();  // the decoder makes keys and mouse events only
  }
}

// One decoder on a clock of its own, taking every event after each read.
struct Run {
  std::uint64_t now = 1000;
  KeyDecoder decoder{[this] { return now; }};
  std::vector<InputEvent> events;
  std::size_t fed = 0;

  void Read(std::string_view bytes) {
    decoder.Feed(bytes);
    fed += bytes.size();
    Drain();
  }
  void Pass(std::uint64_t ms) {
    now += ms;
    Drain();
  }
  void Drain() {
    for (;;) {
      const int timeout = decoder.PendingTimeoutMs();
      if (timeout < -1 || timeout > KeyDecoder::kEscTimeoutMs) abort();
      const InputEvent e = decoder.Next();
      if (e.kind == InputKind::None) return;
      CheckEvent(e);
      events.push_back(e);
      if (events.size() > fed) abort();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Run whole;
  Run split;
  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t header = data[i++];
    const std::size_t length = std::min<std::size_t>((header & 0x0F) + 1u, size - i);
    const std::string_view read(reinterpret_cast<const char*>(data + i), length);
    i += length;
    whole.Read(read);
    for (char c : read) split.Read(std::string_view(&c, 1));
    const std::uint64_t pause = (header >> 4) * 4u;
    whole.Pass(pause);
    split.Pass(pause);
  }
  whole.Pass(KeyDecoder::kEscTimeoutMs);
  split.Pass(KeyDecoder::kEscTimeoutMs);
  if (whole.decoder.PendingTimeoutMs() != -1 || split.decoder.PendingTimeoutMs() != -1) abort();
  if (whole.events.size() != split.events.size()) abort();
  for (std::size_t k = 0; k < whole.events.size(); ++k)
    if (!Same(whole.events[k], split.events[k])) abort();
  return 0;
}
