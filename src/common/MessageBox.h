#pragma once
// The program's one message box: a title chosen by the kind, the text
// centred, and up to four buttons chosen by option bits.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/FailureCause.h"
#include "platform/views/Geometry.h"

namespace common {

// The kind, in the two lowest bits of the options.
inline constexpr std::uint16_t mbWarning = 0;
inline constexpr std::uint16_t mbError = 1;
inline constexpr std::uint16_t mbInformation = 2;
inline constexpr std::uint16_t mbConfirmation = 3;

// The buttons; they appear in this order, left to right.
inline constexpr std::uint16_t mbYesButton = 0x0100;
inline constexpr std::uint16_t mbNoButton = 0x0200;
inline constexpr std::uint16_t mbCancelButton = 0x0400;
inline constexpr std::uint16_t mbOKButton = 0x0800;

// Shows text (character for character; CR breaks a line, character 3 at a
// line's start centres it) in a 40-column box centred over the desktop and
// returns the command that ended it: cmYes, cmNo, cmCancel or cmOK. The box
// has 3 text rows (4 for a text longer than 75 characters), more when the
// text's lines wrap onto more. Its help context is helpCtx, or (0) the
// message box's with its buttons.
std::uint16_t MessageBox(const std::string& text, std::uint16_t options, std::uint16_t helpCtx = 0);
// The same in the given screen bounds.
std::uint16_t MessageBoxAt(const tv::TRect& bounds, const std::string& text, std::uint16_t options,
                           std::uint16_t helpCtx = 0);

// before + path + after, with path shortened in its middle ("...") when the
// whole text would not fit the box's rows: the first directories and the
// file's name stay, so a question always shows which file it is about.
std::string FitPath(std::string_view before, std::string_view path, std::string_view after);

// text and, on a centred line of its own, the host's text for cause: why a
// file or directory operation failed ("Permission denied"). text alone when
// no cause is known.
std::string WithCause(std::string text, int cause = sys::LastCause());

}  // namespace common
