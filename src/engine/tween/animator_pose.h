#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/tween/animator_state.h"
#include "engine/tween/color_slot.h"

namespace engine {

/// One animator state's curves, tied to the objects that they move and to the way that those stood.
class AnimatorPose {
 public:
  /// Curves for an object that is not there are left out.
  AnimatorPose(const AnimatorState& state, Object& root);

  /// Throws for a curve that names no object, no channel or an alpha where there is none.
  static void Check(const AnimatorState& state, Object& root);

  void Show(float time) const;
  /// Puts back what it has changed.
  void Restore() const;

 private:
  enum Channel { X, Y, Z, RotateX, RotateY, RotateZ, Scale, ScaleX, ScaleY, Alpha, ChannelCount };
  using Values = std::array<float, ChannelCount>;

  struct Address {
    Ref<Object> object;
    Channel channel;
  };

  struct Part {
    explicit Part(Object& moved);

    bool Has(Channel first, Channel last) const;
    void Write(const Values& values) const;

    Ref<Object> object;
    Vec3 position, angles, scale;
    ColorSlot<float> alphaSlot;
    float alpha = 1;
    std::bitset<ChannelCount> channels;
    std::vector<std::pair<Channel, Curve>> curves;
  };

  static constexpr Values AT_REST{0, 0, 0, 0, 0, 0, 1, 1, 1, 1};

  static Address Resolve(std::string_view key, Object& root);

  std::vector<Part> m_parts;
};

}  // namespace engine
