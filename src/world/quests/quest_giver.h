#pragma once

#include <string_view>
#include <vector>

#include "core/camera/zoom_factors.h"
#include "engine/physics/contact_handlers.h"
#include "world/common.h"

namespace engine {
class RigRenderer;
}

namespace world {

class Quest;

/// A quest to hand out, with the camera's tour that introduces it.
struct QuestsAndLocations {
  static void Describe(Fields<QuestsAndLocations>& fields);

  Ref<Quest> quest;
  /// With none, the camera visits the quest's parts.
  std::vector<Ref<Object>> focusLocations;
  bool stopFocusingOnClick = false;
  core::ZoomFactors zoom = core::ZoomFactors::None;
};

/// Someone who hands out quests, one after another, when the creature walks into its trigger.
class QuestGiver : public Component, public TriggerHandler {
 public:
  static void Describe(Fields<QuestGiver>& fields);

  Event<> OnQuestComplete;
  Event<> OnQuestGiverApproached;
  Event<> OnQuestAccepted;

  virtual void ApproachQuestGiver();
  virtual void AssignNewQuest();
  virtual void CompleteQuest() { m_currentQuest = nullptr; }
  void InvokeCompleteQuest() { OnQuestComplete.Raise(); }

  void PlayAnimation(std::string_view name, bool loop);
  void AddAnimation(std::string_view name, bool loop, float delay);

  Ref<Quest> CurrentQuest() const { return m_currentQuest; }
  bool HasAvailableQuest() const { return !m_assignedQuests.empty(); }
  virtual bool IsCurrentQuestCompleted() const { return !m_currentQuest; }
  bool IsCompleted() const { return !HasAvailableQuest() && IsCurrentQuestCompleted(); }
  /// Where the player should go next: to the giver while a new quest is waiting. None once it is completed.
  Ref<Object> ClosestTargetLocation() const;
  /// The untaken part nearest to the creature, or the quest itself when it has no parts.
  Ref<Object> ClosestQuestPart() const;

 protected:
  void Enabled() override;
  void Disabled() override;
  void Started() override;
  void TriggerEntered(Collider& other) override;

  bool IsOfferingQuest() const { return IsCurrentQuestCompleted() && HasAvailableQuest(); }

 private:
  void FocusOnParts() const;

  std::vector<QuestsAndLocations> m_assignedQuests;
  Ref<RigRenderer> m_skeletonAnimation;
  Ref<Quest> m_currentQuest;
};

}  // namespace world
