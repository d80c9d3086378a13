/*
 * Inserts a background spanning the group's whole extent and lets the group grow with its owner.
 */
#include "platform/views/DeskTop.h"

namespace tv {

namespace {
constexpr std::uint8_t kLightShade = 0xB0;
}

TDeskTop::TDeskTop(const TRect& bounds)
    : TGroup(bounds), background(new TBackground(GetExtent(), kLightShade)) {
  growMode = gfGrowHiX | gfGrowHiY;
  options |= ofSelectable;
  Insert(background);
}

}  // namespace tv
