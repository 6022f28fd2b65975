#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/easing.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween_target.h"

namespace engine {

class TweenState;

/// How a shake jitters about the resting value.
struct ShakeStyle {
  /// The farthest reach along each axis; one with 0 is left alone.
  Vec3 strength{1};
  /// Swings per second.
  int vibrato = 10;
  /// How many degrees a swing may stray from going straight back.
  float randomness = 90;
  bool fadesOut = true;
};

/// A change over time, and a handle to it that can be copied, kept or dropped. It runs from the moment it is made:
///
///     Tween::Scale(this, 1, 0.25f).Ease(Ease::OutBack).Then(this, &Popup::Shown);
///     co_await Tween::MoveY(m_egg, 3, 0.5f).Delay(0.2f);   // resumes when it has ended, in whatever way
///
/// It is linear unless told otherwise, and starts from the value that it finds when its delay is over. Tweens advance
/// after Update and just before routines, so one never ends later than a wait of equal length. They go on while their
/// object is inactive, and end silently with their target. Of two that write the same value, the later made wins.
class Tween {
 public:
  static constexpr int FOREVER = -1;

  /// A handle to nothing, on which every call is harmless.
  Tween() = default;

  /// The world position; those for one axis leave the others alone.
  static Tween Move(TweenTarget target, Vec3 to, float seconds);
  static Tween MoveX(TweenTarget target, float to, float seconds);
  static Tween MoveY(TweenTarget target, float to, float seconds);
  static Tween MoveZ(TweenTarget target, float to, float seconds);
  static Tween MoveLocal(TweenTarget target, Vec3 to, float seconds);
  static Tween MoveLocalX(TweenTarget target, float to, float seconds);
  static Tween MoveLocalY(TweenTarget target, float to, float seconds);
  static Tween MoveLocalZ(TweenTarget target, float to, float seconds);
  /// To wherever the other object is at each moment, or last was.
  static Tween Follow(TweenTarget target, Ref<Object> destination, float seconds);
  /// Along cubic Bezier curves in the world, at an even pace: the start, then two controls and an end for each curve.
  static Tween MoveAlong(TweenTarget target, std::vector<Vec3> points, float seconds);

  /// The local angles, each by its shortest way.
  static Tween Rotate(TweenTarget target, Vec3 to, float seconds);
  static Tween RotateZ(TweenTarget target, float to, float seconds);
  /// Adds to the local angles, on top of whatever else turns the object: -360 makes a whole turn.
  static Tween RotateBy(TweenTarget target, Vec3 degrees, float seconds);

  /// The local scale.
  static Tween Scale(TweenTarget target, Vec3 to, float seconds);
  static Tween Scale(TweenTarget target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
  static Tween ScaleX(TweenTarget target, float to, float seconds);
  static Tween ScaleY(TweenTarget target, float to, float seconds);

  /// Jitter of the local position or scale, which ends where it began.
  static Tween ShakePosition(TweenTarget target, float seconds, const ShakeStyle& style);
  static Tween ShakeScale(TweenTarget target, float seconds, const ShakeStyle& style);

  /// The anchored position and the size of a UI rectangle.
  static Tween MoveAnchored(TweenTarget target, Vec2 to, float seconds);
  static Tween MoveAnchoredX(TweenTarget target, float to, float seconds);
  static Tween MoveAnchoredY(TweenTarget target, float to, float seconds);
  static Tween Resize(TweenTarget target, Vec2 to, float seconds);
  static Tween Width(TweenTarget target, float to, float seconds);

  /// The colour of the target itself if it has one, else of its object's graphic or renderer.
  static Tween Tint(TweenTarget target, Color to, float seconds);
  /// The alpha of the target itself if it has one, else of its object's canvas group, graphic or renderer.
  static Tween Fade(TweenTarget target, float alpha, float seconds);

  /// Hands each value to `write`: `Tween::Value(m_bar, m_bar->Value(), 1, 0.3f, [this](float v) { Show(v); })`.
  static Tween Value(TweenTarget target, float from, float to, float seconds, std::function<void(float)> write);
  /// Changes nothing: a gap in a sequence, or with Then a delayed call.
  static Tween Wait(TweenTarget target, float seconds);
  /// Takes over these tweens and plays them one after another; its target is the first one's. It can be delayed,
  /// looped and nested, but not eased or played backwards.
  static Tween Sequence(const std::vector<Tween>& steps);

  Tween Ease(engine::Ease ease) const;
  Tween Ease(Curve curve) const;
  /// Before the first pass only.
  Tween Delay(float seconds) const;
  /// Plays this many times in all, or FOREVER, each from the same start; RotateBy goes on from where it is.
  Tween Loops(int count) const;
  /// Goes there and back this many times.
  Tween PingPong(int count = FOREVER) const;
  /// Names it for CancelId.
  Tween Id(std::string id) const;
  /// Called when it has played to its end and no longer counts as running; never after a cancel.
  Tween Then(Callback callback) const;
  template <class Owner, class Function>
  Tween Then(Owner* owner, Function function) const {
    return Then(Bind(owner, std::move(function)));
  }

  /// Also while it is delayed or paused.
  bool IsRunning() const;
  /// Leaves the value as it is.
  void Cancel() const;
  operator Until() const;

  /// These take every tween of the target's object, whoever started it, delayed ones too. Tweens that start after a
  /// Pause are not paused.
  static bool IsTweening(TweenTarget target);
  static bool IsPaused(TweenTarget target);
  static void Pause(TweenTarget target);
  static void Resume(TweenTarget target);
  static void Cancel(TweenTarget target);

  /// A step of a sequence that is cancelled is skipped from then on.
  static void CancelId(std::string_view id);
  /// Every tween of every object.
  static void CancelAll();

 private:
  friend class TweenState;

  std::shared_ptr<TweenState> m_state;
};

}  // namespace engine
