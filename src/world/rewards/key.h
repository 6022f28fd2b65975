#pragma once

#include "world/rewards/reward.h"

namespace engine {
class Animator;
}

namespace world {

/// A key in the world. It drops, homes in on the creature, flies to the key bar and is credited there.
class Key final : public Reward {
 public:
  static void Describe(Fields<Key>& fields);

  /// Otherwise it lies where it landed until the creature comes.
  bool collectOnLand = true;

  void Collect() override;

 private:
  void Created() override;
  void Update() override;
  Vec3 FlyTargetPosition() const override;

  Ref<Animator> m_animator;
  float m_currentDelayTimer = 0;
};

}  // namespace world
