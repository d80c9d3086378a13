#pragma once
// Text from files and names that is printed to the terminal once the
// screen is left (standard error): no byte of it may act as a control.
#include <string>

namespace sys {

// text with each control character replaced by '?': the C0 controls, DEL,
// the C1 controls in their UTF-8 form (0xC2 0x80 to 0xC2 0x9F, which a
// UTF-8 terminal reads as CSI and the like), and every byte from 0x80 to
// 0x9F that is not part of a valid UTF-8 sequence (which a terminal that
// honours 8-bit controls reads as CSI and the like). Other bytes stay as
// they are.
std::string TerminalText(std::string text);

}  // namespace sys
