#pragma once

#include <vector>

#include "core/sound/sounds.h"
#include "minigames/common.h"
#include "world/activities/quitable_activity.h"

namespace minigames {

class DragDropBatch;
class DragDropBatches;
class DragDropCompleted;
class DragDropWaiting;

/// An island activity in which the player builds something again by dragging its parts onto their places, batch after
/// batch in the order of its children. Until its zone offers it, the island shows it finished.
class DragDropActivity final : public world::QuitableActivity {
 public:
  static void Describe(Fields<DragDropActivity>& fields);

  void Initialize() override;
  void SetToWaiting() override;
  void Begin() override;
  void Complete() override;
  void Reset() override;

  const std::vector<Ref<DragDropBatch>>& Batches() const { return m_batches; }
  Ref<DragDropBatch> CurrentBatch() const { return m_currentBatch; }
  int BatchIndex() const { return m_batchIndex; }
  bool IsEasyMode() const { return easyMode; }

 private:
  void OnBatchCompleted(DragDropBatch& completedBatch);
  void ShowBanner() const;

  bool easyMode = false;
  core::ActivitySounds completeSound = core::ActivitySounds::BuildingBridgeJungleComplete;

  Ref<DragDropWaiting> m_waitingStateObject;
  Ref<DragDropCompleted> m_completedStateObject;
  Ref<DragDropBatches> m_batchParent;
  std::vector<Ref<DragDropBatch>> m_batches;
  Ref<DragDropBatch> m_currentBatch;
  int m_batchIndex = 0;
};

}  // namespace minigames
