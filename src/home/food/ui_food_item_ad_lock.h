#pragma once

#include <functional>
#include <string>

#include "engine/input/pointer_handlers.h"
#include "home/common.h"
#include "presentation/popups/reward_video_gate.h"

namespace engine {
class RigGraphic;
}

namespace home {

/// The cover over a food that a rewarded video takes off.
class UIFoodItemAdLock final : public Component, public ClickHandler {
 public:
  /// Told whether the food is free now, once the lock has shown it.
  using Response = std::function<void(bool)>;

  static void Describe(Fields<UIFoodItemAdLock>& fields);

  Event<> OnClick;

  void Activate();
  void TryUnlock(std::string rewardKey, Response onAdLockResponse);
  void OnAdFinished(bool isPaid) { isPaid ? PlayUnlock() : PlayUnavailable(); }
  void PlayUnlock() { StartRoutine(Unlock()); }
  void PlayUnavailable() { StartRoutine(Refuse()); }

  void Clicked(const Pointer& pointer) override;

 private:
  void Update() override { m_gate.Poll(); }
  Routine Unlock();
  Routine Refuse();
  void Respond(bool isUnlocked);

  std::string m_afterAd;
  std::string m_notAvailable;
  Ref<RigGraphic> m_skeletonGraphic;
  presentation::RewardVideoGate m_gate;
  Response m_onServiceResponseCallback;
  bool m_canClick = false;
};

}  // namespace home
