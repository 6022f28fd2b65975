#pragma once

#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "presentation/common.h"

namespace engine {
class Canvas;
class TrackEntry;
class UiRect;
}  // namespace engine

namespace presentation {

class SkeletonGraphicsCustom;

enum class UIHintFingerAnimations { Idle, Tap, Swipe };

/// The hand of a UIHint: where it is on the canvas, its gestures and their sounds.
class UIHintFinger final : public Component {
 public:
  static constexpr float SHOW_HIDE_DURATION = 0.2f;
  static constexpr float SWIPE_DURATION = 1.5f;
  static void Describe(Fields<UIHintFinger>& fields);

  /// Leaves it hidden.
  void Initialize(const Canvas& canvas);
  void Appear();
  void Disappear();
  void SetInactive();

  /// Puts it over that object, if that still exists.
  void SetPosition(Ref<Object> target);
  /// Where the main camera shows a point of the world, counted from the middle of the canvas.
  Vec2 WorldToRectLocal(Vec3 world) const;

  void PrepareToSwipe();
  /// Presses down where it is, and then travels to the other object.
  void PlaySwipe(Ref<Object> to, Callback afterAnimation);
  /// Empty by design: the hand has no gesture for waiting.
  void PlayIdle() {}
  void PlayMove(Vec3 worldTo);
  void PlayTap(int times, Callback afterAnimation, float timeScale);

  /// Calls back after playing it `durationMultiplier` times; with `loop`, never.
  void PlayAnimation(const std::string& name, bool loop, int durationMultiplier, Callback callback, float timeScale);
  void PlayAnimation(UIHintFingerAnimations type, int durationMultiplier, Callback callback, float timeScale);
  Routine PlayTapSound(int count, float timeScale);
  void StopAnimations();

 private:
  void SwipeEnded();
  Routine CallBackAfter(float seconds);

  std::string m_idle = "Idle";
  std::string m_tap = "Tap";
  std::string m_swipe = "Swipe";

  Ref<SkeletonGraphicsCustom> m_skeletonGraphic;
  Ref<UiRect> m_canvasRect;
  std::shared_ptr<TrackEntry> m_trackEntry;
  Callback m_cachedCallback;
  Routine m_callbackRoutine;
  Tween m_scaling;
};

}  // namespace presentation
