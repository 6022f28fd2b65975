#pragma once

#include <vector>

#include "core/sound/sounds.h"
#include "minigames/common.h"
#include "world/activities/quitable_activity.h"

namespace engine {
class Collider;
class ParticleEmitter;
}  // namespace engine

namespace minigames {

class Matchable;

/// The matching game, played in place on an island: the creatures beneath it stand about in wrong looks, one of them
/// in the right one, and the game is won when all of them look right at once. Its exit button sets it waiting again.
class Matching final : public world::QuitableActivity {
 public:
  enum class MatchingMode { EASY, REGULAR };

  static void Describe(Fields<Matching>& fields);

  void Initialize() override;
  /// Prepares the looks of the current mode.
  void SetToWaiting() override;
  void Begin() override;
  void Reset() override;
  void SpawnParticles() override;

  /// Plays a copy of the effect, if there is one, where the target stands.
  static void PlayParticlesAt(const Object& target, const Template<ParticleEmitter>& effect);
  void PlayFailParticles(Matchable& target);

  MatchingMode CurrentMode() const { return currentMode; }
  const std::vector<Ref<Matchable>>& Matchables() const { return m_matchables; }
  bool AreAllCorrect() const;

  MatchingMode currentMode = MatchingMode::REGULAR;

 private:
  void PrepareRegular();
  void PrepareEasy();
  void SetColliderEnabled(bool isEnabled) const;
  void MatchableClicked(Matchable& matchable);
  void MatchableClickedEasy(Matchable& matchable);

  Template<ParticleEmitter> m_correctClickParticles;
  Template<ParticleEmitter> m_failedClickParticles;
  core::ActivitySounds m_winSound = core::ActivitySounds::MatchingFlowerComplete;
  std::vector<Ref<Matchable>> m_matchables;
  Ref<Collider> m_col;
};

}  // namespace minigames
