#pragma once

#include <algorithm>
#include <typeindex>
#include <vector>

#include "core/foundation/singleton.h"
#include "presentation/common.h"

namespace engine {
class Canvas;
}

namespace presentation {

class AnimatableButton;

/// A scene's strip of buttons. Whatever takes over the screen hides it through here, and with it the currency bars and
/// the foods. The static operations do nothing in a scene without a strip.
class UIButtonsController final : public core::Singleton<UIButtonsController> {
 public:
  static void Describe(Fields<UIButtonsController>& fields);

  static inline Event<> OnButtonsHide;
  static inline Event<> OnButtonsAppear;
  /// For the home island's food bar, which comes and goes with the strip.
  static inline Event<> OnShowFoods;
  static inline Event<> OnHideFoods;

  static void EnableButtons();
  /// Without `hide` the buttons stay in view but ignore clicks. The foods always go.
  static void DisableButtons(bool hide = true);
  /// Hides it until EnableButtonsStrictly, in later scenes too.
  static void DisableButtonsStrictly();
  static void EnableButtonsStrictly();
  static void HideUIImmediate();
  /// Leaves in view only what a gift's contents fly to.
  static void PrepareButtonsForGiftUnwrapping();
  /// In the world; zero when there is no such button.
  static Vec3 DressUpButtonPos();

  /// The higher floors name their buttons here. Each matches buttons of this very class, not of its subclasses.
  template <class T>
  static void HideForGiftUnwrapping() {
    Remember(s_hiddenForGiftUnwrapping, typeid(T));
  }
  template <class T>
  static void MarkDressUpButton() {
    Remember(s_dressUpButtons, typeid(T));
  }

  void Created() override;

 private:
  void Update() override;

  void Enable();
  void Disable(bool hide);
  void ScaleRatingButton(float scale) const;

  static void Remember(std::vector<std::type_index>& types, std::type_index type) {
    if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
  }
  static bool IsAmong(const AnimatableButton& button, const std::vector<std::type_index>& types);

  static inline bool s_isHiddenStrictly = false;
  /// The home button is among them from the start.
  static std::vector<std::type_index> s_hiddenForGiftUnwrapping;
  static inline std::vector<std::type_index> s_dressUpButtons;

  Ref<Object> m_fiveStar;
  std::vector<Ref<AnimatableButton>> m_buttonList;
  Ref<Canvas> m_currentCanvas;
  bool m_isDisabled = false;
};

}  // namespace presentation
