#pragma once

#include <memory>
#include <string>

#include "core/saves/island/island.h"
#include "core/saves/island/island_side_activity_data.h"
#include "world/common.h"

namespace world {

class ActiveAreaV2;
class Gem;

enum class SideActivityState {
  STATE_DISABLED,
  STATE_INITIALIZED,
  STATE_ENABLED,
  STATE_WAITING,
  STATE_READY,
  STATE_REWARD,
};

/// A small task of a zone that comes back by itself and pays one diamond. It is done once that has been collected.
class SideActivity : public Component {
 public:
  static void Describe(Fields<SideActivity>& fields);

  /// The seconds that it needs to come back.
  float duration = 60;
  Event<> OnCompleted;
  /// Its record needs saving.
  Event<const core::IslandSideActivityData&> OnDataChange;

  virtual void Initialize(core::Island island, std::shared_ptr<core::IslandSideActivityData> data);
  virtual void EnableActiveArea();
  virtual void DisableActiveArea();
  /// Lets it come back by the clock.
  virtual void Enable() { m_sideActivityState = SideActivityState::STATE_ENABLED; }
  virtual void Disable() { m_sideActivityState = SideActivityState::STATE_DISABLED; }
  virtual void Ready(bool playFx);
  virtual void Complete();
  virtual void RecordTimeStamp() {}
  virtual void SpawnReward();
  void ResetCompletions() { SetCompletedThisVisit(false); }

  bool IsActivityDisabled() const { return m_sideActivityState == SideActivityState::STATE_DISABLED; }
  bool IsActivityInitialized() const { return m_sideActivityState == SideActivityState::STATE_INITIALIZED; }
  bool IsActivityWaiting() const { return m_sideActivityState == SideActivityState::STATE_WAITING; }
  bool IsActivityReady() const { return m_sideActivityState == SideActivityState::STATE_READY; }
  bool WasCompletedDuringCurrentVisit() const { return m_sideActivityData->completedThisVisit; }

  void Update() override;

 protected:
  std::shared_ptr<core::IslandSideActivityData> m_sideActivityData;

 private:
  void RewardCollected();
  void SetCompletedThisVisit(bool isCompleted);

  Ref<Object> m_hintTarget;
  Ref<Object> m_rewardSpawnPos;
  std::string m_diamondLocation = "Rewards/Gem";

  SideActivityState m_sideActivityState = SideActivityState::STATE_DISABLED;
  Ref<ActiveAreaV2> m_activeAreaV2;
  Template<Gem> m_reward;
  Ref<Gem> m_currentReward;
};

}  // namespace world
