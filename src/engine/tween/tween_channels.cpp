/*
 * Builds the ready-made tweens. Each gives TweenState::Start a function that prepares the change
 * and returns a second one, which writes the value for a given progress. The state calls the first
 * only when it has something to show, so starting values read there are those found after the
 * delay and any earlier steps. Most tweens share TweenChannel, TweenAngles, TweenSlot or Shake;
 * the others supply their own pair or build on Value. Progress can leave the range from 0 to 1
 * when an easing overshoots.
 */
#include "engine/base/random.h"
#include "engine/tween/bezier_path.h"
#include "engine/tween/color_slot.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

/// One of an object's vectors.
struct Channel {
  // Plain function pointers, so that the channels can be constants and cheap to copy into
  // closures.
  Vec3 (*read)(const Object&);
  void (*write)(Object&, Vec3);
};

constexpr Channel POSITION{[](const Object& object) { return object.Position(); },
                           [](Object& object, Vec3 value) { object.SetPosition(value); }};
constexpr Channel LOCAL_POSITION{[](const Object& object) { return object.LocalPosition(); },
                                 [](Object& object, Vec3 value) { object.SetLocalPosition(value); }};
constexpr Channel SCALE{[](const Object& object) { return object.LocalScale(); },
                        [](Object& object, Vec3 value) { object.SetLocalScale(value); }};
// Only for objects with a UiRect. The z exists just to fit the shared vector type: it reads as 0
// and is dropped on writing.
constexpr Channel ANCHORED{
    [](const Object& object) { return Vec3(object.GetComponent<UiRect>()->AnchoredPosition(), 0); },
    [](Object& object, Vec3 value) { object.GetComponent<UiRect>()->SetAnchoredPosition(value); }};
constexpr Channel SIZE{[](const Object& object) { return Vec3(object.GetComponent<UiRect>()->Size(), 0); },
                       [](Object& object, Vec3 value) { object.GetComponent<UiRect>()->SetSize(value); }};

using Axes = glm::bvec3;
// These are masks for glm::mix: true takes the new value on that axis, false keeps the current
// one.
constexpr Axes X{true, false, false};
constexpr Axes Y{false, true, false};
constexpr Axes Z{false, false, true};
constexpr Axes ALL{true, true, true};

/// Arrives exactly, which from + (to - from) does not.
template <class Value>
Value Blend(Value from, Value to, float progress) {
  // Tests for exactly 1 rather than 1 or more, so that an overshooting progress of 1.1 still goes
  // past the target.
  return progress == 1 ? to : LerpUnclamped(from, to, progress);
}

Tween TweenChannel(TweenTarget target, Channel channel, Axes axes, Vec3 to, float seconds) {
  return TweenState::Start(target, seconds, [=, object = target.object] {
    return [=, from = channel.read(*object)](float progress) {
      // Reads the vector again on each write and replaces only the masked axes, so MoveX and MoveY
      // can run together on one object. Holding on to the other axes from the start would undo
      // their changes.
      channel.write(*object, glm::mix(channel.read(*object), Blend(from, to, progress), axes));
    };
  });
}

Tween TweenAngles(TweenTarget target, Axes axes, Vec3 to, float seconds) {
  return TweenState::Start(target, seconds, [=, object = target.object] {
    Vec3 from = object->LocalEuler();
    // Restates the start so that a straight blend takes the short way: from 350 to 10 the
    // difference is 20, so the start becomes -10 and the blend passes through 0.
    for (int axis = 0; axis < 3; ++axis) from[axis] = to[axis] - DeltaAngle(from[axis], to[axis]);
    return
        [=](float progress) { object->SetLocalEuler(glm::mix(object->LocalEuler(), Blend(from, to, progress), axes)); };
  });
}

template <class Value>
Tween TweenSlot(TweenTarget target, ColorSlot<Value> (*find)(const TweenTarget&), Value to, float seconds) {
  return TweenState::Start(target, seconds, [=] {
    // Looked up when the first value is shown, not when the tween is made. If nothing is found,
    // the start falls back to the target value, and the tween runs its time without writing.
    const ColorSlot<Value> slot = find(target);
    return [=, from = slot ? *slot.value : to](float progress) {
      // Tested on each write, as the component that owns the value may be destroyed midway.
      if (slot) *slot.value = Blend(from, to, progress);
    };
  });
}

/// The turning points of a shake, from rest to rest.
std::vector<Vec3> PlanShake(float seconds, const ShakeStyle& style) {
  constexpr float FIRST_ANGLE = 45;
  // Shared by all shakes, so that each continues the random sequence instead of repeating the last
  // shake's path.
  static Random random = Random::ForRun("shakes");
  // At least two swings, out and back, or there would be no turning point between the rests. A
  // vibrato of 10 over 0.5 seconds gives 5 swings and 6 points.
  const int swings = std::max(static_cast<int>(static_cast<float>(style.vibrato) * seconds), 2);
  std::vector<Vec3> offsets{Vec3(0)};
  float angle = FIRST_ANGLE;
  for (int swing = 1; swing < swings; ++swing) {
    // With 5 swings the reaches are 1, 0.8, 0.6 and 0.4, and the closing rest completes the fade.
    const float reach = style.fadesOut ? 1 - static_cast<float>(swing - 1) / static_cast<float>(swings) : 1;
    const float across = std::cos(glm::radians(angle));
    offsets.push_back(style.strength * Vec3(across, std::sin(glm::radians(angle)), across) * reach);
    // Half a turn sends the next swing to the opposite side; a randomness of 90 spreads that to
    // between 90 and 270 degrees.
    angle += 180 + random.Range(-style.randomness, style.randomness);
  }
  offsets.emplace_back(0);
  return offsets;
}

Tween Shake(TweenTarget target, Channel channel, float seconds, const ShakeStyle& style) {
  return TweenState::Start(target, seconds, [=, object = target.object] {
    // The rest value and the path are fixed once, so loops repeat the same jitter around the same
    // place.
    return [=, rest = channel.read(*object), offsets = PlanShake(seconds, style)](float progress) {
      // Clamped because an overshooting easing would index outside the points. With 6 points, a
      // progress of 0.5 gives 2.5, halfway from point 2 to point 3.
      const float along = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
      // At progress 1 the position is the last point itself; the limit keeps the following index
      // valid, and Blend then lands exactly on rest.
      const std::size_t swing = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
      const Vec3 offset = Blend(offsets[swing], offsets[swing + 1], along - static_cast<float>(swing));
      channel.write(*object, glm::mix(channel.read(*object), rest + offset, glm::notEqual(style.strength, Vec3(0))));
    };
  });
}

}  // namespace

Tween Tween::Move(TweenTarget target, Vec3 to, float seconds) {
  return TweenChannel(target, POSITION, ALL, to, seconds);
}

Tween Tween::MoveX(TweenTarget target, float to, float seconds) {
  return TweenChannel(target, POSITION, X, Vec3(to), seconds);
}

Tween Tween::MoveY(TweenTarget target, float to, float seconds) {
  return TweenChannel(target, POSITION, Y, Vec3(to), seconds);
}

Tween Tween::MoveZ(TweenTarget target, float to, float seconds) {
  return TweenChannel(target, POSITION, Z, Vec3(to), seconds);
}

Tween Tween::MoveLocal(TweenTarget target, Vec3 to, float seconds) {
  return TweenChannel(target, LOCAL_POSITION, ALL, to, seconds);
}

Tween Tween::MoveLocalX(TweenTarget target, float to, float seconds) {
  return TweenChannel(target, LOCAL_POSITION, X, Vec3(to), seconds);
}

Tween Tween::MoveLocalY(TweenTarget target, float to, float seconds) {
  return TweenChannel(target, LOCAL_POSITION, Y, Vec3(to), seconds);
}

Tween Tween::MoveLocalZ(TweenTarget target, float to, float seconds) {
  return TweenChannel(target, LOCAL_POSITION, Z, Vec3(to), seconds);
}

Tween Tween::Scale(TweenTarget target, Vec3 to, float seconds) { return TweenChannel(target, SCALE, ALL, to, seconds); }

Tween Tween::ScaleX(TweenTarget target, float to, float seconds) {
  return TweenChannel(target, SCALE, X, Vec3(to), seconds);
}

Tween Tween::ScaleY(TweenTarget target, float to, float seconds) {
  return TweenChannel(target, SCALE, Y, Vec3(to), seconds);
}

Tween Tween::MoveAnchored(TweenTarget target, Vec2 to, float seconds) {
  return TweenChannel(target, ANCHORED, ALL, Vec3(to, 0), seconds);
}

Tween Tween::MoveAnchoredX(TweenTarget target, float to, float seconds) {
  return TweenChannel(target, ANCHORED, X, Vec3(to), seconds);
}

Tween Tween::MoveAnchoredY(TweenTarget target, float to, float seconds) {
  return TweenChannel(target, ANCHORED, Y, Vec3(to), seconds);
}

Tween Tween::Resize(TweenTarget target, Vec2 to, float seconds) {
  return TweenChannel(target, SIZE, ALL, Vec3(to, 0), seconds);
}

Tween Tween::Width(TweenTarget target, float to, float seconds) {
  return TweenChannel(target, SIZE, X, Vec3(to), seconds);
}

Tween Tween::Follow(TweenTarget target, Ref<Object> destination, float seconds) {
  return TweenState::Start(target, seconds, [destination, object = target.object] {
    return [=, from = object->Position(), to = object->Position()](float progress) mutable {
      // Once the destination is gone, `to` keeps its last known position. If it was gone from the
      // start, the object stays where it is.
      if (destination) to = destination->Position();
      object->SetPosition(Blend(from, to, progress));
    };
  });
}

Tween Tween::MoveAlong(TweenTarget target, std::vector<Vec3> points, float seconds) {
  // The path is built right away and starts at its own first point, wherever the object is by
  // then.
  return Value(target, 0, 1, seconds, [object = target.object, path = BezierPath(std::move(points))](float share) {
    object->SetPosition(path.PointAt(share));
  });
}

Tween Tween::Rotate(TweenTarget target, Vec3 to, float seconds) { return TweenAngles(target, ALL, to, seconds); }

Tween Tween::RotateZ(TweenTarget target, float to, float seconds) { return TweenAngles(target, Z, Vec3(to), seconds); }

Tween Tween::RotateBy(TweenTarget target, Vec3 degrees, float seconds) {
  const auto change = [degrees, object = target.object] {
    return [=, done = 0.0f](float progress) mutable {
      // Wrapped, or an endless spin would run out of precision.
      const Vec3 angles = object->LocalEuler() + degrees * (progress - std::exchange(done, progress));
      // Drops whole turns and keeps the sign: 370 becomes 10, and -370 becomes -10.
      object->SetLocalEuler(angles - glm::trunc(angles / 360.0f) * 360.0f);
    };
  };
  // Relative makes EndPass discard the writer, so each loop starts with `done` at 0. Otherwise the
  // step from progress 1 back to 0 would undo the turn.
  return TweenState::Start(target, seconds, change, TweenState::Kind::Relative);
}

Tween Tween::ShakePosition(TweenTarget target, float seconds, const ShakeStyle& style) {
  return Shake(target, LOCAL_POSITION, seconds, style);
}

Tween Tween::ShakeScale(TweenTarget target, float seconds, const ShakeStyle& style) {
  return Shake(target, SCALE, seconds, style);
}

Tween Tween::Tint(TweenTarget target, Color to, float seconds) { return TweenSlot(target, FindColor, to, seconds); }

Tween Tween::Fade(TweenTarget target, float alpha, float seconds) {
  return TweenSlot(target, FindAlpha, alpha, seconds);
}

Tween Tween::Value(TweenTarget target, float from, float to, float seconds, std::function<void(float)> write) {
  // The start is the caller's number, fixed now and not read after the delay.
  return TweenState::Start(target, seconds, [=, write = std::move(write)] {
    return [=](float progress) { write(Blend(from, to, progress)); };
  });
}

Tween Tween::Wait(TweenTarget target, float seconds) {
  // Needs a writer even though it does nothing, as Advance treats a state without a change as a
  // sequence.
  return Value(target, 0, 1, seconds, [](float) {});
}

}  // namespace engine
