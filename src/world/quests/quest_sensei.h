#pragma once

#include <string>
#include <vector>

#include "world/quests/quest_giver.h"

namespace engine {
class BoxCollider;
class ParticleEmitter;
}  // namespace engine

namespace world {

enum class QuestSenseiActions { Idle, Talking, Cheering, Disappearing };

/// The animation for one of the sensei's actions.
struct QuestSenseiAnimations {
  static void Describe(Fields<QuestSenseiAnimations>& fields);

  std::string animationName;
  QuestSenseiActions questSenseiState = QuestSenseiActions::Idle;
};

/// A quest giver who pops up beside the creature, talks when it comes near, and vanishes at the next tap.
class QuestSensei final : public QuestGiver {
 public:
  /// Ahead of the creature, whose start puts it aboard its ship: he would pop up in the sea.
  static constexpr int ORDER = -85;
  static void Describe(Fields<QuestSensei>& fields);

  Event<> OnAppearAtDestination;

  void ApproachQuestGiver() override;
  /// Only while he has quests left.
  void Appear();
  void Disappear();

  /// One that does not loop is followed by Idle.
  void PlayAnimation(QuestSenseiActions action, bool loop);
  void AddAnimation(QuestSenseiActions action, bool loop);
  /// Empty for an action that has none.
  std::string GetAnimationFromAction(QuestSenseiActions action) const;
  void SetAction(QuestSenseiActions action) { PlayAnimation(action, false); }
  void Cheer() { SetAction(QuestSenseiActions::Cheering); }
  void ShowQuestInfo() { SetAction(QuestSenseiActions::Talking); }

  /// The level direction at that many degrees from +z, or from the way he is turned.
  Vec3 DirDromAngle(float degrees, bool isGlobal) const;
  bool IsWaitingForTap() const { return m_clickWait.IsRunning(); }

 private:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Started() override;

  void ApproachQuestSensei();
  Routine WaitForClick();
  void PlayParticles() const;

  std::vector<QuestSenseiAnimations> m_questSenseiAnimations{{"Idle", QuestSenseiActions::Idle},
                                                             {"Talking", QuestSenseiActions::Talking},
                                                             {"Cheering", QuestSenseiActions::Cheering},
                                                             {"Disappearing", QuestSenseiActions::Disappearing}};
  Template<ParticleEmitter> m_appearParticles;
  Ref<BoxCollider> m_senseiCollider;
  Routine m_clickWait;
};

}  // namespace world
