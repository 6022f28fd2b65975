#pragma once

#include <vector>

#include "core/foundation/singleton.h"
#include "core/saves/home/home_type.h"
#include "home/common.h"

namespace home {

class UIFoodItem;

/// The food bar of the home island. The static operations do nothing in a scene without one.
class UIHomeCanvas final : public core::Singleton<UIHomeCanvas> {
 public:
  static void ShowFoodByHomeType(HomeType type);
  static void HideFoodByHomeType(HomeType type);
  static void HideAllFoods();

  /// Shows that area's foods and those of every area, and takes the others away. Any changes nothing.
  void ShowFoodByType(HomeType type);
  void HideFoods(HomeType type);
  void HideFoods();
  void HideBottleWhileFeeding();

  void Created() override;

 private:
  void Started() override;
  /// Keeps the camera from framing anything under the foods that are shown, and the yards that they feed above them.
  void LateUpdate() override;

  std::vector<Ref<UIFoodItem>> m_foodItems;
};

}  // namespace home
