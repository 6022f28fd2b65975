#pragma once

#include <memory>
#include <string>

#include "baselib/common.h"
#include "engine/tween/curve.h"

namespace baselib {

/// A curve kept as a data asset of its own: `curve: [0, 1.2, 1]`.
struct AnimationCurveAsset {
  static void Describe(Fields<AnimationCurveAsset>& fields) { fields.Optional("curve", &AnimationCurveAsset::curve); }

  /// The straight line when there is no asset.
  static Curve ToCurve(const AnimationCurveAsset* asset) { return asset ? asset->curve : AnimationCurveAsset().curve; }
  static std::shared_ptr<AnimationCurveAsset> FromCurve(Curve curve) {
    return std::make_shared<AnimationCurveAsset>(AnimationCurveAsset{std::move(curve)});
  }
  const std::string& ToString() const { return name; }

  Curve curve{{{.time = 0, .value = 0}, {.time = 1, .value = 1}}};
  /// That of its file.
  std::string name;
};

}  // namespace baselib
