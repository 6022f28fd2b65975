#pragma once

#include <string_view>

#include "world/rewards/reward.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace world {

enum class GemState { None, Scattering, ChasingCharacter, TravellingToBar };

/// A diamond in the world. It hops out of whatever pays it, homes in on the creature, flies to the diamond bar and is
/// credited there.
class Gem : public Reward {
 public:
  static constexpr std::string_view TEMPLATE = "Rewards/Gem";
  static void Describe(Fields<Gem>& fields);

  /// Makes so many diamonds at a point and scatters them round it.
  static void Shower(Vec3 position, int count, const Template<Gem>& gem = Template<Gem>::Find(TEMPLATE));

  /// Hops from where it is to somewhere round that point.
  void Scatter(Vec3 originObjectPos);
  void Collect() override;

  void Created() override;
  void Update() override;

 protected:
  /// At the end of the hop.
  virtual void BeginChasingCharacter() { m_currentState = GemState::ChasingCharacter; }

  GemState m_currentState = GemState::None;
  float m_scatterTime = 1;

 private:
  void StepScatter();
  void StepToBar();

  Template<ParticleEmitter> m_collectParticle;

  Ref<Animator> m_animator;
  Vec3 m_initPos{0};
  Vec3 m_targetPos{0};
  float m_currentTime = 0;
};

}  // namespace world
