#include "presentation/widgets/uncut_sign.h"

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "presentation/hud/hud_bar.h"

namespace presentation {
namespace {

/// The share of the screen's height between a sign in view and the screen's edge or a bar of the HUD.
constexpr float SCREEN_MARGIN = 0.01f;

/// How far up a sign at `seen` must move to lie clear of the bars: down from under those in the screen's top half, up
/// from over those in its bottom half. One pass per bar, so that a sign pushed from one bar under the next clears both.
float ShiftOffTheBars(Rect seen, float margin) {
  const std::vector<Rect> bars = HudBar::CoveredOnScreen();
  const float middle = Screen::Size().y / 2;
  float shift = 0;
  for (std::size_t pass = 0; pass < bars.size(); ++pass) {
    bool isClear = true;
    for (const Rect& bar : bars) {
      if (!seen.Overlaps({bar.min - margin, bar.max + margin})) continue;
      const float by = bar.Center().y > middle ? bar.min.y - margin - seen.max.y : bar.max.y + margin - seen.min.y;
      seen = {seen.min + Vec2(0, by), seen.max + Vec2(0, by)};
      shift += by;
      isClear = false;
    }
    if (isClear) break;
  }
  return shift;
}

}  // namespace

Vec2 UncutSignShift(const Camera& camera, const Renderer& picture, Vec3 belongsTo) {
  const Vec2 screen = Screen::Size();
  const Rect whole{Vec2(0), screen};
  const std::optional<Rect> seen = camera.BoundsOnScreen(picture.WorldBounds());
  const Vec3 point = camera.WorldToScreen(belongsTo);
  if (!seen || point.z <= 0 || !seen->Overlaps(whole)) return Vec2(0);
  const bool isInView = whole.Contains(Vec2(point));
  const float margin = SCREEN_MARGIN * screen.y;
  Vec2 shift(0);
  for (const int axis : {0, 1}) {
    const float low = seen->min[axis], high = seen->max[axis];
    if (isInView) {
      if (low < margin) shift[axis] = margin - low;
      if (high > screen[axis] - margin) shift[axis] = screen[axis] - margin - high;
    } else {
      if (low < margin) shift[axis] = -margin - high;
      if (high > screen[axis] - margin) shift[axis] = screen[axis] + margin - low;
    }
  }
  if (isInView) shift.y += ShiftOffTheBars({seen->min + shift, seen->max + shift}, margin);
  return shift * camera.ViewSizeAt(point.z) / screen;
}

void SlideUncut(const Camera& camera, const Renderer& picture, Vec3 belongsTo, Object& sign) {
  const Object& view = camera.Owner();
  for (int look = 0; look < 2; ++look) {
    const Vec2 shift = UncutSignShift(camera, picture, belongsTo);
    if (shift == Vec2(0)) return;
    sign.SetPosition(sign.Position() + view.Right() * shift.x + view.Up() * shift.y);
  }
}

}  // namespace presentation
