#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "baselib/helpers/animation_curve_asset.h"

namespace baselib {

/// The named curves in "data/AnimationCurves".
class TweenCurveUtils {
 public:
  /// Read on first use, and again for as long as there are none.
  static const std::vector<std::shared_ptr<AnimationCurveAsset>>& CurveAssets();
  /// Both are null for an unknown name.
  static std::shared_ptr<AnimationCurveAsset> Get(std::string_view name);
  static const Curve* GetCurve(std::string_view name);
};

}  // namespace baselib
