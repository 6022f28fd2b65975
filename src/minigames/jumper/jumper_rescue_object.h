#pragma once

#include "core/sound/sounds.h"
#include "engine/rig/rig_renderer.h"
#include "minigames/common.h"
#include "presentation/tweens/tween_animator.h"

namespace minigames {

enum class RescueAnimType { Bird, Fish, Other };

/// The little one that rides up the column on the creature, and hops or flies to its place at the top.
class JumperRescueObject final : public Component {
 public:
  static void Describe(Fields<JumperRescueObject>& fields);

  void PlayJumpAnim() { PlayAnimationOneShot(m_jump); }
  /// Once, then the callback, then it idles. An empty name is skipped.
  void PlayAnimationOneShot(const std::string& animName);
  void PlayAnimationLoop(const std::string& animName);
  void PlayRescueAnim(Callback callback);
  void PlayHappyAnim();
  void ReachedDestinationActions();
  /// Leaves the creature that carried it and goes to its place beside that point.
  void GoToDestination(Vec3 targetPos);
  bool IsAnimating() const { return m_isAnimating; }

 private:
  void Created() override;
  RigRenderer& Skeleton() const;
  Routine OneShot(std::string animName);
  Routine Travel(Vec3 end, float duration);

  RescueAnimType m_currentAnimType = RescueAnimType::Bird;
  std::string m_idle;
  std::string m_jump;
  std::string m_moveToRescuePos;
  std::string m_reachRescuePos;
  Ref<presentation::TweenAnimator> m_reachDestinationAnimator;
  core::MinigameSounds m_winSound = core::MinigameSounds::JumperCharacterHappy;

  Ref<RigRenderer> m_skeleton;
  Routine m_oneShot;
  Callback m_currentCachedCallback;
  bool m_endsInIdle = false;
  bool m_isAnimating = false;
};

}  // namespace minigames
