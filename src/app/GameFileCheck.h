#pragma once
// The gate through which a saved game's name reaches the loader.
#include <string_view>

namespace app {

// Expands name to its full path and tests that the file exists. True: the
// game commands are enabled and GameFileName holds the full path. False:
// "Cannot open <full path>." has been shown and nothing else changed.
bool CheckGameFile(std::string_view name);

}  // namespace app
