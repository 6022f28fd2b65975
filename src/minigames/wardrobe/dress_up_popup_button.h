#pragma once

#include "minigames/common.h"
#include "presentation/buttons/animatable_button.h"

namespace presentation {
class UINotification;
}

namespace minigames {

/// The strip's button that opens the wardrobe. It wears a badge while a newly won item waits to be seen.
/// Kept as part of the game's named set, though no scene places it.
class DressUpPopupButton final : public presentation::AnimatableButton {
 public:
  static void Describe(Fields<DressUpPopupButton>& fields);

  Event<> CloseAction;

  void ShowNotification();
  void HideNotification();
  bool IsNotifying() const { return m_isNotifying; }

 private:
  void Started() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

  void Open();
  void UnlockMovement();

  Template<presentation::UINotification> m_notificationPrefab;
  Ref<presentation::UINotification> m_currentNoti;
  bool m_isNotifying = false;
};

}  // namespace minigames
