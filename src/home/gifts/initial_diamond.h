#pragma once

#include "home/common.h"
#include "world/rewards/reward.h"

namespace engine {
class Animator;
}

namespace home {

/// The diamond that pays for the first house. It drops onto the home island, and is there until it has been taken.
class InitialDiamond final : public world::Reward {
 public:
  static void Describe(Fields<InitialDiamond>& fields);

  Event<> OnTaken;

  void Collect() override;

  void Created() override;
  void Update() override;

 private:
  Vec3 FlyTargetPosition() const override;

  Ref<Object> m_shadow;
  Ref<Animator> m_animator;
};

}  // namespace home
