#pragma once

#include <memory>

#include "core/saves/home/home_type.h"
#include "home/common.h"

namespace core {
class ResidentData;
}
namespace presentation {
class AnimatableButton;
class TweenAnimator;
}  // namespace presentation

namespace home {

class PopupSpeedUpHatchTimer;

/// Offers to take twenty minutes off an incubation for a rewarded video, showing the egg before and after.
class PopupSpeedUpHatch final : public Component {
 public:
  static void Describe(Fields<PopupSpeedUpHatch>& fields);

  /// Opens it. It changes the record in memory only, and whoever is called back destroys it.
  void Initialize(std::shared_ptr<core::ResidentData> data, HomeType homeType, Callback onPopupClosed);
  void Close();

 private:
  void VideoFinished(bool isPaid);
  void OnCloseComplete();

  Ref<presentation::AnimatableButton> m_popupQuitButton;
  Ref<presentation::TweenAnimator> m_popupTweenAnimator;
  Ref<PopupSpeedUpHatchTimer> m_before;
  Ref<PopupSpeedUpHatchTimer> m_after;
  std::shared_ptr<core::ResidentData> m_data;
  Callback m_onCloseComplete;
  HomeType m_homeType = HomeType::Any;
  bool m_isClosing = false;
};

}  // namespace home
