#pragma once

#include "engine/input/pointer_handlers.h"
#include "presentation/popups/reward_video_gate.h"
#include "world/common.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace world {

class Gem;

/// A chest that scatters diamonds after a rewarded video. It cannot be tapped while an activity is going on.
class DiamondChest final : public Component, public ClickHandler {
 public:
  static void Describe(Fields<DiamondChest>& fields);

  /// The opening animation calls these, in this order.
  void PlayJumpSound();
  void SpawnBonuses();
  void OnFinishedOpening() { Owner().Destroy(); }

 private:
  void Started() override;
  void Update() override { m_gate.Poll(); }
  void Clicked(const Pointer& pointer) override;

  void Open();

  int m_diamondSpawnCount = 7;
  Template<Gem> m_diamondPrefab;

  Ref<Animator> m_animator;
  Ref<Collider> m_col;
  presentation::RewardVideoGate m_gate;
  bool m_isOpen = false;
};

}  // namespace world
