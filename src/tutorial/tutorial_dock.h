#pragma once

#include <memory>
#include <string>

#include "engine/input/pointer_handlers.h"
#include "tutorial/tutorial_activity.h"

namespace engine {
class RigRenderer;
class TrackEntry;
}  // namespace engine

namespace world {
class LockPriceContainer;
}

namespace tutorial {

class TutorialSailAway;
class TutorialSailingActivator;

/// The dock, with the boat chained to it. The creature is led onto it, a tap on the lock's price pays the key, the
/// chains fall open and the boat may be boarded. Boarding ends the first run, so this step never completes.
class TutorialDock final : public TutorialActivity, public ClickHandler {
 public:
  static void Describe(Fields<TutorialDock>& fields);

  void Initialize() override;
  void SetToWaiting() override;

  bool IsUnlocked() const { return isUnlocked; }
  Ref<presentation::UIHint> Hint() const { return m_UIHint; }

 private:
  static constexpr float BOAT_APPEAR_DURATION = 0.5f;

  void Clicked(const Pointer& pointer) override;
  /// The creature stopped in the ring, or came near the dock.
  void ActiveArea_OnCharStopped();
  void CharacterStoppedInArea() override { ActiveArea_OnCharStopped(); }
  void CharacterArrived() override;
  void OnPriceContainedClicked();
  void UnLockChains();
  void UnLockAnimFinished();

  Ref<Object> waitPosition;
  Ref<Object> boat;
  Vec3 m_boatInitialScale{1};
  Ref<Object> InProgressCameraFocus;
  TutorialCamera::TutorialCameraFOV InProgressCameraFov = TutorialCamera::TutorialCameraFOV::TEN;
  Ref<TutorialSailAway> m_sailAway;
  Ref<TutorialSailingActivator> m_tutorialSailingActivator;
  Ref<world::LockPriceContainer> m_lockPrice;
  Ref<RigRenderer> m_lock;
  std::string right;
  Ref<TutorialActiveArea> m_activeArea;
  std::shared_ptr<TrackEntry> m_unlocking;
  /// What the hand points at in this part of the step: the ring's wait position, the price, then the boat.
  Ref<Object> m_hintTarget;
  bool isUnlocked = false;
};

}  // namespace tutorial
