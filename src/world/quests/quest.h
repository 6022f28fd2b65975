#pragma once

#include <memory>
#include <vector>

#include "core/camera/zoom_factors.h"
#include "core/input/movement_hold.h"
#include "core/saves/island/island_activity_data.h"
#include "engine/input/pointer_handlers.h"
#include "engine/physics/contact_handlers.h"
#include "world/common.h"

namespace presentation {
class ProgressBar;
}

namespace world {

class ActiveArea;
class Award;
class QuestGiver;
class QuestPart;

/// A small task that a quest giver hands out. It is never saved, so each load of the island offers it afresh.
class Quest : public Component, public PressHandler, public TriggerHandler {
 public:
  enum class QuestState { STATE_DISABLED, STATE_INITIALIZING, STATE_IN_PROGRESS, STATE_WAITING, STATE_COMPLETED };

  static void Describe(Fields<Quest>& fields);

  virtual void Initialize(QuestGiver& giver);
  virtual void SetToWait();
  virtual void Begin();
  /// Gives the award, ends the quest and saves the game.
  virtual void Complete();
  /// A failure sets it waiting again, with all its parts untaken.
  virtual void End(bool success);
  virtual void SetStateVisuals();

  void EndActivity(bool success);
  void RestartActivity();
  void ZoomToObjective();
  void StopZoomingToObjective();
  /// Begins the quest, unless it names a place for the creature to wait at: then the scene has to.
  void WalkToPosition();
  bool TryEnableQuest(bool t0Completed);
  void EnableActivity() { SetToWait(); }
  /// Shows it as completed, with no award and nobody told.
  void SetCompletedDirty();
  void SetData(std::shared_ptr<core::IslandActivityData> record) { m_islandActivityData = std::move(record); }

  const std::string& Name() const { return Owner().name; }
  const std::vector<Ref<QuestPart>>& QuestParts() const { return m_questParts; }
  bool IsActivityDisabled() const { return m_state == QuestState::STATE_DISABLED; }
  bool IsActivityInitializing() const { return m_state == QuestState::STATE_INITIALIZING; }
  bool IsActivityInProgress() const { return m_state == QuestState::STATE_IN_PROGRESS; }
  bool IsActivityWaiting() const { return m_state == QuestState::STATE_WAITING; }
  bool IsActivityCompleted() const { return m_state == QuestState::STATE_COMPLETED; }

 protected:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Update() override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void Pressed(const Pointer& pointer) override;

  /// From its beginning, or a finger on its objective, until it ends.
  core::MovementHold m_hold;

 private:
  void ActiveAreaParticles_OnCharEntered();
  void ZoomAndBegin();
  void SetPartsTaken(bool isTaken);
  void StopAreaParticles();

  Ref<Award> m_questAwards;
  Ref<ActiveArea> m_activeAreaParticles;
  std::vector<Ref<Object>> m_enableOnBegin;
  std::vector<Ref<Object>> m_disableOnBegin;
  Ref<Object> m_customZoomLocation;
  Ref<Object> m_characterWaitPosition;
  std::vector<Ref<Object>> m_disabledStateRoot;
  std::vector<Ref<Object>> m_enabledStateRoot;
  Ref<presentation::ProgressBar> m_progressBar;
  bool m_beginOnClick = false;
  bool m_dependantOnT0 = false;
  core::ZoomFactors m_zoomDistance = core::ZoomFactors::None;
  bool m_lockMovementOnBegin = false;
  bool m_disableColliderOnStart = false;
  std::vector<Ref<QuestPart>> m_questParts;

  QuestState m_state = QuestState::STATE_DISABLED;
  std::shared_ptr<core::IslandActivityData> m_islandActivityData = std::make_shared<core::IslandActivityData>();
  Ref<QuestGiver> m_currentQuestGiver;
  /// The creature has been in its area since it was handed out.
  bool m_charInTriggerArea = false;
};

}  // namespace world
