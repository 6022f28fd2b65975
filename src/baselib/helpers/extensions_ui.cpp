/*
 * Gives buttons their press and release tweens, with the click hanging on the end of the release,
 * and judges visibility by corners. Both visibility tests rest on the same count of corners inside
 * the screen.
 */
#include "baselib/events/event_trigger_listener.h"
#include "baselib/helpers/extensions.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace baselib {
namespace {

constexpr float PRESSED_SCALE = 0.8f;
constexpr float SCALE_TIME = 0.1f;
constexpr float RELEASE_DELAY = 0.1f;
constexpr int CORNERS = 4;

}  // namespace

void Extensions::OnUpClick(Object& go, std::function<void(Object&, const Pointer&)> onClick, bool doScale) {
  const auto press = [doScale](Object& button, const Pointer&) {
    if (doScale) Tween::Scale(button, PRESSED_SCALE, SCALE_TIME).Ease(Ease::InBack).Id(PRESS_TWEEN_ID);
  };
  // Handler and pointer are copied into the tween's callback, because it runs after this handler
  // has returned.
  const auto release = [onClick = std::move(onClick)](Object& button, const Pointer& pointer) {
    // Runs without `doScale` too, since the click depends on it. The 0.1 s delay and the 0.1 s
    // tween make up the 0.2 s before the click.
    Tween::Scale(button, 1, SCALE_TIME)
        .Delay(RELEASE_DELAY)
        .Ease(Ease::OutBack)
        .Id(PRESS_TWEEN_ID)
        .Then([onClick, pointer, button = Ref(button)] {
          if (onClick) onClick(*button, pointer);
        });
  };
  EventTriggerListener::Get(go).SetCommonClick(press, release);
}

int Extensions::CountCornersVisibleFrom(const UiRect& rect, const Camera& camera) {
  const Rect screen{{0, 0}, Screen::Size()};
  // An overlay canvas lies on the screen itself, whatever the camera sees.
  const Ref<Canvas> canvas = rect.GetComponentInParents<Canvas>(Search::All);
  // A root canvas without a view camera marks an overlay. Without any canvas, the given camera
  // converts the corners.
  const bool isOverlay = canvas && !canvas->Root().ViewCamera();
  const auto isOnScreen = [&](Vec3 corner) {
    return screen.Contains(isOverlay ? canvas->WorldToScreen(corner) : camera.WorldToScreen(corner));
  };
  return static_cast<int>(std::ranges::count_if(rect.WorldCorners(), isOnScreen));
}

bool Extensions::IsFullyVisibleFrom(const UiRect& rect, const Camera& camera) {
  return CountCornersVisibleFrom(rect, camera) == CORNERS;
}

bool Extensions::IsVisibleFrom(const UiRect& rect, const Camera& camera) {
  return CountCornersVisibleFrom(rect, camera) > 0;
}

}  // namespace baselib
