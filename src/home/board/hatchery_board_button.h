#pragma once

#include "home/common.h"
#include "presentation/buttons/animatable_button.h"

namespace home {

/// The strip's button that opens the hatchery board. It wears a pulsing badge while an egg is ready to hatch.
class HatcheryBoardButton final : public presentation::AnimatableButton {
 public:
  /// Ahead of the plots, whose start announces the eggs that are ready already.
  static constexpr int ORDER = -10;

  static void Describe(Fields<HatcheryBoardButton>& fields);

  void ShowExclamationMark();
  void HideExclamationMark();

  void Created() override;

 private:
  void Started() override;
  void OpenBoard();
  Routine Pulse();

  Ref<Object> m_exclamationMark;
  Vec3 m_initScale{1};
  bool m_newEventPresent = false;
  Routine m_pulse;
};

}  // namespace home
