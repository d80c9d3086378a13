#pragma once
// The About box.
namespace app {

void ShowAbout();

}  // namespace app
