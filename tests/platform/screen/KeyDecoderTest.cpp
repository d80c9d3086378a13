/*
 * Feeds raw terminal bytes to a KeyDecoder and compares the events that come out with the expected
 * ones. In the table test, Decode drives the decoder and Describe turns its events into short
 * strings, while the expected keys pass through the same formatting by way of Key. Time is a local
 * variable that the decoder reads through a callback, so Esc timeouts are tested without sleeping.
 * The last two tests use the decoder directly, to check the exact moment of the timeout and that
 * no short input stays pending.
 */
#include "platform/screen/KeyDecoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/screen/KeyCodes.h"

namespace screen {
namespace {

// Events are compared as text, so a failed row prints readable lists. A key shows only its code
// and a wheel event only its position, so a wrong button mask on a wheel event goes unnoticed
// here.
std::string Describe(const InputEvent& e) {
  char text[64];
  switch (e.kind) {
    case InputKind::Key: std::snprintf(text, sizeof text, "key %04X", e.keyCode); return text;
    // The number after b is a mask of the buttons held after the event: right (2) and then middle
    // (4) pressed give b6, and releasing the only held button gives b0.
    case InputKind::MouseDown: std::snprintf(text, sizeof text, "down %d,%d b%d", e.x, e.y, e.buttons); return text;
    case InputKind::MouseUp: std::snprintf(text, sizeof text, "up %d,%d b%d", e.x, e.y, e.buttons); return text;
    case InputKind::MouseMove: std::snprintf(text, sizeof text, "move %d,%d b%d", e.x, e.y, e.buttons); return text;
    case InputKind::WheelUp: std::snprintf(text, sizeof text, "wheelup %d,%d", e.x, e.y); return text;
    case InputKind::WheelDown: std::snprintf(text, sizeof text, "wheeldown %d,%d", e.x, e.y); return text;
    // An event of another kind still yields a string, so it fails the comparison instead of being
    // skipped.
    default: return "other";
  }
}

// Builds the expected text through Describe, so both sides share one format: Key(0x1E61) gives
// "key 1E61", scan code 1E and character 61, an 'a'.
std::string Key(std::uint16_t code) {
  InputEvent e;
  e.kind = InputKind::Key;
  e.keyCode = code;
  return Describe(e);
}

// Feeds the chunks 5 ms apart, taking every event after each; an empty chunk
// stands for a pause longer than the Esc timeout. Ends with such a pause.
struct Case {
  const char* name;
  std::vector<std::string> chunks;
  // The texts in order of arrival; an empty list means that the bytes must produce no event.
  std::vector<std::string> expected;
};

// Runs one row through a decoder of its own, so that no half-read sequence or held mouse button
// carries over to the next row.
std::vector<std::string> Decode(const std::vector<std::string>& chunks) {
  std::uint64_t now = 1000;
  // The clock captures now by reference: changing the variable is what moves the decoder's time,
  // and it must outlive the decoder.
  KeyDecoder decoder([&now] { return now; });
  std::vector<std::string> events;
  auto drain = [&] {
    // None means that nothing is ready yet, not that nothing is pending; an unfinished sequence
    // may still be held.
    for (InputEvent e = decoder.Next(); e.kind != InputKind::None; e = decoder.Next())
      events.push_back(Describe(e));
  };
  for (const std::string& chunk : chunks) {
    if (chunk.empty()) {
      now += KeyDecoder::kEscTimeoutMs + 5;
    } else {
      decoder.Feed(chunk);
      // The clock moves after the feed, so the drain below sees bytes that are 5 ms old, too young
      // for a lone Esc to be released.
      now += 5;
    }
    // Draining between chunks asks for events in the middle of a sequence, so the split rows also
    // prove that asking does not lose the part already read.
    drain();
  }
  // Without this last pause a trailing Esc would never come out: the row "lone esc" gets its key
  // only here.
  now += KeyDecoder::kEscTimeoutMs + 5;
  drain();
  return events;
}

// A separate string because a hex escape takes in the hex digits that follow it: "\x1B1" would be
// read as one number, while E + "1" is two bytes.
const std::string E = "\x1B";

// In the X10 rows, space, + and & are 32, 43 and 38: button 0, then 43 - 33 = 10 and 38 - 33 = 5,
// hence "down 10,5 b1". Sequences cut short by a pause differ: a short plain CSI comes out as Esc
// and its characters, while mouse reports and overlong sequences are dropped whole.
TEST(KeyDecoderTest, DecodesTable) {
  const std::vector<Case> cases = {
      // Printable characters carry their key's scan code.
      {"letters", {"aZ5 "}, {Key(0x1E61), Key(0x2C5A), Key(0x0635), Key(kbSpace)}},
      {"punctuation", {"-/."}, {Key(0x0C2D), Key(0x352F), Key(0x342E)}},
      // UTF-8 becomes CP437 bytes; characters CP437 lacks are dropped.
      {"utf8 latin", {"\xC3\xA9\xC3\x84"}, {Key(0x0082), Key(0x008E)}},
      {"utf8 box and shade", {"\xE2\x95\x94\xE2\x96\x91"}, {Key(0x00C9), Key(0x00B0)}},
      {"utf8 not in cp437", {"\xE2\x82\xAC" "a"}, {Key(0x1E61)}},
      {"utf8 four bytes dropped", {"\xF0\x9F\x98\x80" "b"}, {Key(0x3062)}},
      {"utf8 split", {"\xC3", "\xA9"}, {Key(0x0082)}},
      {"utf8 invalid bytes", {"\xFF\xC3" "a\x80" "b"}, {Key(0x1E61), Key(0x3062)}},
      {"utf8 overlong", {"\xC0\xAF\xE0\x80\xAF" "c"}, {Key(0x2E63)}},
      {"utf8 cut short", {"\xE2\x95", ""}, {}},
      // Control bytes.
      {"ctrl letters", {"\x0F\x13\x10\x02\x03\x11"},
       {Key(kbCtrlO), Key(kbCtrlS), Key(kbCtrlP), Key(kbCtrlB), Key(kbCtrlC), Key(kbCtrlQ)}},
      {"tab enter back", {"\x09\x0D\x0A\x7F\x08"},
       {Key(kbTab), Key(kbEnter), Key(kbEnter), Key(kbBack), Key(kbBack)}},
      {"nul dropped", {std::string("\0a", 2)}, {Key(0x1E61)}},
      // Esc, Alt.
      {"lone esc", {E}, {Key(kbEsc)}},
      {"esc then pause then x", {E, "", "x"}, {Key(kbEsc), Key(0x2D78)}},
      {"alt x", {E + "x"}, {Key(kbAltX)}},
      {"alt shift x", {E + "X"}, {Key(kbAltX)}},
      {"alt x split", {E, "x"}, {Key(kbAltX)}},
      {"alt digits", {E + "1" + E + "0"}, {Key(kbAlt1), Key(kbAlt0)}},
      {"alt space", {E + " "}, {Key(kbAltSpace)}},
      {"esc esc", {E + E}, {Key(kbEsc), Key(kbEsc)}},
      {"esc ctrl", {E + "\x0F"}, {Key(kbEsc), Key(kbCtrlO)}},
      {"alt shift o alone", {E + "O"}, {Key(kbAltO)}},
      {"alt shift o then key", {E + "Ox"}, {Key(kbAltO), Key(0x2D78)}},
      // Cursor and editing keys in their many forms.
      {"arrows", {E + "[A" + E + "[B" + E + "[C" + E + "[D"},
       {Key(kbUp), Key(kbDown), Key(kbRight), Key(kbLeft)}},
      {"ss3 arrows", {E + "OA" + E + "OD"}, {Key(kbUp), Key(kbLeft)}},
      {"home forms", {E + "[H" + E + "[1~" + E + "[7~" + E + "OH"},
       {Key(kbHome), Key(kbHome), Key(kbHome), Key(kbHome)}},
      {"end forms", {E + "[F" + E + "[4~" + E + "[8~" + E + "OF"},
       {Key(kbEnd), Key(kbEnd), Key(kbEnd), Key(kbEnd)}},
      {"ins del pgup pgdn", {E + "[2~" + E + "[3~" + E + "[5~" + E + "[6~"},
       {Key(kbIns), Key(kbDel), Key(kbPgUp), Key(kbPgDn)}},
      {"f1-f4 ss3", {E + "OP" + E + "OQ" + E + "OR" + E + "OS"},
       {Key(kbF1), Key(kbF2), Key(kbF3), Key(kbF4)}},
      {"f1-f5 tilde", {E + "[11~" + E + "[12~" + E + "[13~" + E + "[14~" + E + "[15~"},
       {Key(kbF1), Key(kbF2), Key(kbF3), Key(kbF4), Key(kbF5)}},
      {"f6-f12", {E + "[17~" + E + "[18~" + E + "[19~" + E + "[20~" + E + "[21~" + E + "[23~" + E + "[24~"},
       {Key(kbF6), Key(kbF7), Key(kbF8), Key(kbF9), Key(kbF10), Key(kbF11), Key(kbF12)}},
      {"shift tab", {E + "[Z"}, {Key(kbShiftTab)}},
      {"ctrl arrows", {E + "[1;5D" + E + "[1;5C" + E + "[1;5H" + E + "[1;5F"},
       {Key(kbCtrlLeft), Key(kbCtrlRight), Key(kbCtrlHome), Key(kbCtrlEnd)}},
      {"modified tilde keys", {E + "[5;5~" + E + "[6;5~" + E + "[2;2~" + E + "[3;2~" + E + "[3;5~"},
       {Key(kbCtrlPgUp), Key(kbCtrlPgDn), Key(kbShiftIns), Key(kbShiftDel), Key(kbCtrlDel)}},
      {"shift arrow is arrow", {E + "[1;2A"}, {Key(kbUp)}},
      {"split csi", {E + "[", "1;", "5D"}, {Key(kbCtrlLeft)}},
      {"csi cut short", {E + "[1", "", "a"}, {Key(kbEsc), Key(0x1A5B), Key(0x0231), Key(0x1E61)}},
      {"unknown csi dropped", {E + "[99~" + E + "[?1;2c" + E + "[200~x"}, {Key(0x2D78)}},
      {"csi broken by control byte", {E + "[1\x0D"}, {Key(kbEnter)}},
      {"overlong csi dropped", {E + "[" + std::string(100, '1') + "~z"}, {Key(0x2C7A)}},
      {"overlong csi in reads", {E + "[" + std::string(70, '1'), std::string(30, ';'), "~z"}, {Key(0x2C7A)}},
      {"overlong csi cut off by a pause", {E + "[" + std::string(70, '1'), "", "z"}, {Key(0x2C7A)}},
      // SGR mouse: 1-based in the report, 0-based in events.
      {"click", {E + "[<0;1;1M" + E + "[<0;1;1m"}, {"down 0,0 b1", "up 0,0 b0"}},
      {"right and middle", {E + "[<2;10;5M" + E + "[<1;3;4M"}, {"down 9,4 b2", "down 2,3 b6"}},
      {"drag", {E + "[<0;5;5M" + E + "[<32;6;5M" + E + "[<0;6;5m"},
       {"down 4,4 b1", "move 5,4 b1", "up 5,4 b0"}},
      {"motion without button", {E + "[<35;7;8M"}, {"move 6,7 b0"}},
      {"wheel", {E + "[<64;3;4M" + E + "[<65;3;4M"}, {"wheelup 2,3", "wheeldown 2,3"}},
      {"columns past 223", {E + "[<0;300;250M"}, {"down 299,249 b1"}},
      {"mouse split", {E + "[<0;1", "2;3", "M"}, {"down 11,2 b1"}},
      {"modifiers ignored", {E + "[<16;2;2M"}, {"down 1,1 b1"}},
      {"malformed mouse dropped", {E + "[<0;1M" + E + "[<0;1;1;1M" + "q"}, {Key(0x1071)}},
      {"huge coordinates", {E + "[<0;99999999999;1M"}, {"down 999999,0 b1"}},
      {"sgr cut short dropped whole", {E + "[<0;12", "", "a"}, {Key(0x1E61)}},
      {"sgr prefix cut short", {E + "[<", "", "a"}, {Key(0x1E61)}},
      // X10 mouse: raw bytes of 32 + the value, coordinates 1-based.
      {"x10 click", {E + "[M +&" + E + "[M#+&"}, {"down 10,5 b1", "up 10,5 b0"}},
      {"x10 release frees every button", {E + "[M!!!" + E + "[M\"!!" + E + "[M#!!"},
       {"down 0,0 b4", "down 0,0 b6", "up 0,0 b0"}},
      {"x10 drag and motion", {E + "[M ##" + E + "[M@$#" + E + "[MC%#"},
       {"down 2,2 b1", "move 3,2 b1", "move 4,2 b0"}},
      {"x10 wheel", {E + "[M`$%" + E + "[Ma$%"}, {"wheelup 3,4", "wheeldown 3,4"}},
      {"x10 high bytes are raw, not utf8", {E + "[M \xC3\xA9" + E + "[M \xFF\xFF"},
       {"down 162,136 b1", "down 222,222 b1"}},
      {"x10 coordinate below 33 dropped", {E + "[M \x20!" + E + "[M !\x0D" + "q"}, {Key(0x1071)}},
      {"x10 button below 32 dropped", {E + "[M\x1F!!q"}, {Key(0x1071)}},
      {"x10 split", {E + "[", "M", " ", "+", "&"}, {"down 10,5 b1"}},
      {"x10 cut short dropped whole", {E + "[M +", "", "a"}, {Key(0x1E61)}},
      {"x10 prefix cut short", {E + "[M", "", "a"}, {Key(0x1E61)}},
  };
  // Comparing whole lists also catches extra, missing or reordered events, and a failed row does
  // not stop the later ones.
  for (const Case& c : cases) EXPECT_EQ(Decode(c.chunks), c.expected) << c.name;
}

TEST(KeyDecoderTest, EscWaitsForTheTimeoutWithTheInjectedClock) {
  std::uint64_t now = 0;
  KeyDecoder decoder([&now] { return now; });
  // -1 means that no timeout is running, unlike 0, which means that one has run out.
  EXPECT_EQ(decoder.PendingTimeoutMs(), -1);
  decoder.Feed(E);
  EXPECT_EQ(decoder.Next().kind, InputKind::None);
  EXPECT_EQ(decoder.PendingTimeoutMs(), KeyDecoder::kEscTimeoutMs);
  // One millisecond short of the limit the Esc is still held, since a following byte could make it
  // an Alt key.
  now += KeyDecoder::kEscTimeoutMs - 1;
  EXPECT_EQ(decoder.Next().kind, InputKind::None);
  EXPECT_EQ(decoder.PendingTimeoutMs(), 1);
  now += 1;
  // The limit itself counts as expired, but the Esc stays pending until Next takes it.
  EXPECT_EQ(decoder.PendingTimeoutMs(), 0);
  InputEvent e = decoder.Next();
  EXPECT_EQ(e.kind, InputKind::Key);
  EXPECT_EQ(e.keyCode, kbEsc);
  EXPECT_EQ(decoder.PendingTimeoutMs(), -1);
}

TEST(KeyDecoderTest, EveryByteStringDecodesWithoutLeftovers) {
  // Each single byte and each ESC-prefixed byte pair ends, after the
  // timeout, with nothing pending.
  for (int a = 0; a < 256; ++a) {
    // b = -1 stands for the single byte a, so each a gives 257 inputs.
    for (int b = -1; b < 256; ++b) {
      std::string s(1, static_cast<char>(a));
      // Three bytes in all: a = 0x5B and b = 0x4D make ESC [ M, the start of an X10 report with
      // its data still to come.
      if (b >= 0) s = E + static_cast<char>(a) + static_cast<char>(b);
      std::uint64_t now = 0;
      KeyDecoder decoder([&now] { return now; });
      decoder.Feed(s);
      while (decoder.Next().kind != InputKind::None) {}
      // Exactly the timeout is enough, as the test above shows.
      now += KeyDecoder::kEscTimeoutMs;
      while (decoder.Next().kind != InputKind::None) {}
      // ASSERT stops at the first leftover, where EXPECT could print thousands of failures.
      ASSERT_EQ(decoder.PendingTimeoutMs(), -1) << a << " " << b;
    }
  }
}

}  // namespace
}  // namespace screen
