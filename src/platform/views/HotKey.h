#pragma once
// Hot keys of '~'-marked titles ("~O~pen": O), shared by labels and buttons.
#include <cstdint>
#include <string_view>

namespace tv {

// The upper-case character after the first '~' of text; '\0' when none.
char HotKey(std::string_view text);

// True when keyCode presses the hot key hot: Alt+hot always, the plain
// character (either case) only in the post-process phase, that is when the
// focused view did not take the key itself.
bool IsHotKeyPress(std::uint16_t keyCode, char hot, bool postProcess);

}  // namespace tv
