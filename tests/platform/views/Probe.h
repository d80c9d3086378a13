#pragma once
// A small view for the framework's tests: selectable by default, counts and
// answers Valid, owns a data field of a chosen size, turns one key into a
// command and records the commands and broadcasts it sees.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/views/View.h"

namespace test {

class Probe : public tv::TView {
 public:
  explicit Probe(const tv::TRect& bounds, std::uint16_t opts = tv::ofSelectable)
      : TView(bounds) {
    options = opts;
    eventMask |= tv::evBroadcast;
  }

  bool Valid(std::uint16_t command) override {
    ++validCalls;
    lastValid = command;
    return accept;
  }
  std::size_t DataSize() override { return dataSize; }
  void GetData(void* rec) override { std::memset(rec, tag, dataSize); }
  void SetData(const void* rec) override {
    const auto* p = static_cast<const std::uint8_t*>(rec);
    received.assign(p, p + dataSize);
  }
  void HandleEvent(tv::TEvent& event) override {
    TView::HandleEvent(event);
    if (event.what == tv::evKeyDown && key != 0 && event.keyDown.keyCode == key) {
      tv::TEvent e;
      e.what = tv::evCommand;
      e.message.command = keyCommand;
      PutEvent(e);
      ClearEvent(event);
    } else if (event.what == tv::evBroadcast) {
      broadcasts.push_back(event.message.command);
    } else if (event.what == tv::evMouseDown) {
      clicks.push_back(event.mouse);
      ClearEvent(event);
    }
  }

  bool accept = true;
  int validCalls = 0;
  std::uint16_t lastValid = 0xFFFF;
  std::size_t dataSize = 0;
  std::uint8_t tag = 0;
  std::vector<std::uint8_t> received;
  std::uint16_t key = 0;
  std::uint16_t keyCommand = 0;
  std::vector<std::uint16_t> broadcasts;
  std::vector<tv::TMouseEvent> clicks;
};

}  // namespace test
