#pragma once

#include "core/sound/sounds.h"
#include "minigames/common.h"
#include "presentation/tweens/tween_animator.h"

namespace minigames {

enum class RescueAnimType { Bird, Fish, Other };

/// The little one that rides up the column on the creature, and hops or flies to its place at the top.
class JumperRescueObject final : public Component {
 public:
  static void Describe(Fields<JumperRescueObject>& fields);

  void PlayJumpAnim() { PlayAnimationOneShot(m_jump); }
  void GoToDestination(Vec3 targetPos);

 private:
  /// Then it idles. An empty name is skipped.
  void PlayAnimationOneShot(const std::string& name);
  void ReachedDestinationActions();
  Routine Travel(Vec3 end, float duration);

  RescueAnimType m_currentAnimType = RescueAnimType::Bird;
  std::string m_idle;
  std::string m_jump;
  std::string m_moveToRescuePos;
  std::string m_reachRescuePos;
  Ref<presentation::TweenAnimator> m_reachDestinationAnimator;
  core::MinigameSounds m_winSound = core::MinigameSounds::JumperCharacterHappy;
};

}  // namespace minigames
