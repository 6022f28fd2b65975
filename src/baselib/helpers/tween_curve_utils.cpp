/*
 * Loads the curve assets under the animation-curve folder into one shared list and finds them
 * there by bare file name, with a linear search.
 */
#include "baselib/helpers/tween_curve_utils.h"

#include "engine/assets/data_asset.h"

namespace baselib {

const std::vector<std::shared_ptr<AnimationCurveAsset>>& TweenCurveUtils::CurveAssets() {
  static std::vector<std::shared_ptr<AnimationCurveAsset>> assets;
  if (!assets.empty()) return assets;
  for (const std::string& path : Assets::Names("data/AnimationCurves", ".yaml")) {
    assets.push_back(LoadDataAsset<AnimationCurveAsset>("AnimationCurves/" + path));
    // Keeps what follows the last slash: "UI/Bounce" becomes "Bounce". Without a slash, npos + 1
    // wraps to 0 and the whole name stays.
    assets.back()->name = path.substr(path.rfind('/') + 1);
  }
  return assets;
}

std::shared_ptr<AnimationCurveAsset> TweenCurveUtils::Get(std::string_view name) {
  const auto& assets = CurveAssets();
  const auto found = std::ranges::find(assets, name, &AnimationCurveAsset::name);
  return found == assets.end() ? nullptr : *found;
}

const Curve* TweenCurveUtils::GetCurve(std::string_view name) {
  const std::shared_ptr<AnimationCurveAsset> asset = Get(name);
  // The pointer outlives this local handle because the static list shares ownership of the asset.
  return asset ? &asset->curve : nullptr;
}

}  // namespace baselib
