/*
 * Keeps an object at a chosen point of the usable screen area. Each frame compares what the place
 * depends on with the last situation applied, and the object is moved only when something differs.
 */
#include "baselib/ui/game_view_anchor.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace baselib {
namespace {

/// In shares of the area, by GameViewAnchorPos.
constexpr std::array ANCHOR_POINTS = {Vec2(0, 1),    Vec2(1, 1), Vec2(0.5f, 1), Vec2(0, 0.5f),   Vec2(1, 0.5f),
                                      Vec2(0.5f, 0), Vec2(0, 0), Vec2(1, 0),    Vec2(0.5f, 0.5f)};

}  // namespace

void GameViewAnchor::Describe(Fields<GameViewAnchor>& fields) {
  fields.Base<UsableAreaFitter>();
  fields.Optional("followCamera", &GameViewAnchor::followCamera);
  fields.Optional("anchorPostion", &GameViewAnchor::anchorPostion);
}

void GameViewAnchor::Refresh() {
  const Situation now{UsableArea(Screen::SafeArea()), anchorPostion, Screen::Size(), Owner().WorldScale()};
  if (m_last == now) return;
  if (!followCamera) followCamera = Camera::Main();
  if (!followCamera) return;
  // Remembered only once there is a camera, so that without one the next frame tries again.
  m_last = now;

  const Rect area = Conformed(now.safeArea);
  // Top is (0.5, 1): an area of 1000 by 1800 that starts at (0, 100) gives the pixel (500, 1900).
  const Vec2 pixel = area.min + area.Size() * ANCHOR_POINTS.at(static_cast<std::size_t>(anchorPostion));
  Owner().SetPosition(followCamera->ScreenToWorld(Vec3(pixel, 0)));
  // Drops the depth that came from the camera, so that the object stays in its parent's plane.
  Owner().SetLocalPosition(Vec3(Vec2(Owner().LocalPosition()), 0));
  LogApplied(area);
}

}  // namespace baselib
