/*
 * Works out, in pixels, which part of the screen a layout may use, from a simulated phone's shares
 * or from a margin on long screens. A separate step then gives back the full extent of an axis
 * that does not conform.
 */
#include "baselib/ui/usable_area_fitter.h"

#include "engine/render/screen.h"

namespace baselib {
namespace {

constexpr float LONG_SCREEN_RATIO = 1.8277777f;
constexpr float END_MARGIN = 100;

/// x, y, width and height in shares of the screen: in portrait, then in landscape.
using SimulatedAreas = std::array<Vec4, 2>;
constexpr SimulatedAreas NSA_iPhoneX = {Vec4(0, 0.04187192f, 1, 0.9039409f),
                                        Vec4(0.054187194f, 0.056f, 0.89162564f, 0.944f)};
constexpr SimulatedAreas NSA_iPhoneXsMax = {Vec4(0, 0.03794643f, 1, 0.9129464f),
                                            Vec4(0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f)};

}  // namespace

void UsableAreaFitter::Describe(Fields<UsableAreaFitter>& fields) {
  fields.Optional("Sim", &UsableAreaFitter::Sim);
  fields.Optional("ConformX", &UsableAreaFitter::ConformX);
  fields.Optional("ConformY", &UsableAreaFitter::ConformY);
}

Rect UsableAreaFitter::UsableArea(Rect start) const {
  const Vec2 screen = Screen::Size();
  const bool isLandscape = screen.y < screen.x;
  if (Sim != SimDevice::None) {
    const Vec4 shares = (Sim == SimDevice::iPhoneX ? NSA_iPhoneX : NSA_iPhoneXsMax)[isLandscape ? 1 : 0];
    // For iPhoneX on a 1000 x 2000 screen, the portrait shares give y = 83.7 and a height of
    // 1807.9.
    return Rect::FromSize(Vec2(shares.x, shares.y) * screen, Vec2(shares.z, shares.w) * screen);
  }
  const int axis = isLandscape ? 0 : 1;
  // Long side over short side: 1080 x 2400 gives 2.22, so a full-screen start runs from 100 to
  // 2300 in y, while 1080 x 1920 gives 1.78 and stays whole.
  if (screen[axis] / screen[1 - axis] > LONG_SCREEN_RATIO) {
    // The far end is set first, because Size() still needs the old min.
    start.max[axis] = start.Size()[axis] - END_MARGIN;
    start.min[axis] = END_MARGIN;
  }
  return start;
}

Rect UsableAreaFitter::Conformed(Rect area) const {
  const glm::bvec2 conforms(ConformX, ConformY);
  // A boolean mix picks a side for each axis and blends nothing: true takes the area's edge, false
  // the screen's.
  return {glm::mix(Vec2(0), area.min, conforms), glm::mix(Screen::Size(), area.max, conforms)};
}

void UsableAreaFitter::LogApplied(const Rect& area) const {
  Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Owner().name, area.min.x,
            area.min.y, area.Width(), area.Height(), Screen::Width(), Screen::Height());
}

}  // namespace baselib
