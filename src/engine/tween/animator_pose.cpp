/*
 * Turns a state's curves into changes of position, angles, scale and alpha. The constructor groups
 * the curves by object into parts, each of which records how its object stood at that moment. Show
 * evaluates the curves into one set of values per part, and Write applies these to the recorded
 * pose, never to the last frame's result, so nothing adds up over time. Restore writes the neutral
 * values the same way.
 */
#include "engine/tween/animator_pose.h"

#include <stdexcept>

namespace engine {

AnimatorPose::AnimatorPose(const AnimatorState& state, Object& root) {
  for (const auto& [key, curve] : state.keys) {
    const Address address = Resolve(key, root);
    // An object that was there for Check may be gone by the time the state is shown.
    if (!address.object) continue;
    auto part = std::ranges::find_if(m_parts, [&](const Part& known) { return known.object == address.object; });
    if (part == m_parts.end()) part = m_parts.emplace(part, *address.object);

    part->channels.set(address.channel);
    part->curves.emplace_back(address.channel,
                              Curve(curve.Keys(), state.loop ? Curve::Ends::Looping : Curve::Ends::Resting));
    if (address.channel == Alpha) {
      part->alphaSlot = FindAlpha(address.object);
      if (part->alphaSlot) part->alpha = *part->alphaSlot.value;
    }
  }
}

void AnimatorPose::Check(const AnimatorState& state, Object& root) {
  for (const auto& [key, curve] : state.keys) {
    const Address address = Resolve(key, root);
    if (!address.object) throw std::invalid_argument(fmt::format("there is no object for \"{}\"", key));
    if (address.channel == Alpha && !FindAlpha(address.object)) {
      throw std::invalid_argument(fmt::format("there is nothing to fade for \"{}\"", key));
    }
  }
}

AnimatorPose::Address AnimatorPose::Resolve(std::string_view key, Object& root) {
  // The order must match the Channel enum, as the position found is cast to it: "rotate" is at 5,
  // which is RotateZ.
  static constexpr std::array<std::string_view, ChannelCount> NAMES{"x",      "y",     "z",      "rotateX", "rotateY",
                                                                    "rotate", "scale", "scaleX", "scaleY",  "alpha"};
  // Splits at the last dot, so a child's name may hold dots itself: "Body/Lid.rotate" gives the
  // path "Body/Lid" and the channel "rotate".
  const std::size_t dot = key.rfind('.');
  const bool isOwn = dot == std::string_view::npos;
  const auto name = std::ranges::find(NAMES, isOwn ? key : key.substr(dot + 1));
  if (name == NAMES.end()) throw std::invalid_argument(fmt::format("\"{}\" names no channel", key));
  return {isOwn ? root : root.FindChild(key.substr(0, dot)), static_cast<Channel>(name - NAMES.begin())};
}

void AnimatorPose::Show(float time) const {
  for (const Part& part : m_parts) {
    // Channels without a curve stay neutral: 0 where Write adds, 1 where it multiplies.
    Values values = AT_REST;
    for (const auto& [channel, curve] : part.curves) values[channel] = curve.Evaluate(time);
    part.Write(values);
  }
}

void AnimatorPose::Restore() const {
  for (const Part& part : m_parts) part.Write(AT_REST);
}

AnimatorPose::Part::Part(Object& moved)
    : object(moved), position(moved.LocalPosition()), angles(moved.LocalEuler()), scale(moved.LocalScale()) {}

bool AnimatorPose::Part::Has(Channel first, Channel last) const {
  for (int channel = first; channel <= last; ++channel) {
    if (channels[channel]) return true;
  }
  return false;
}

void AnimatorPose::Part::Write(const Values& values) const {
  if (!object) return;
  if (Has(X, Z)) {
    // Only axes with a curve are written; the others keep their present value. With a recorded (1,
    // 2, 0), a y of 0.3 and an object since moved to x = 5, the result is (5, 2.3, 0).
    const Vec3 moved = position + Vec3(values[X], values[Y], values[Z]);
    object->SetLocalPosition(
        glm::mix(object->LocalPosition(), moved, glm::bvec3(channels[X], channels[Y], channels[Z])));
  }
  if (Has(RotateX, RotateZ)) object->SetLocalEuler(angles + Vec3(values[RotateX], values[RotateY], values[RotateZ]));
  // Unlike the position, this is written on all axes. A recorded scale of 2 with scale 1.5 and
  // scaleX 0.5 gives 1.5 in x and 3 in y and z.
  if (Has(Scale, ScaleY)) object->SetLocalScale(scale * values[Scale] * Vec3(values[ScaleX], values[ScaleY], 1));
  if (alphaSlot) *alphaSlot.value = alpha * values[Alpha];
}

}  // namespace engine
