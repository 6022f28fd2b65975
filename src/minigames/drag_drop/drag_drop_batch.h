#pragma once

#include <vector>

#include "core/sound/sounds.h"
#include "minigames/common.h"

namespace minigames {

class DragDropBatchReward;
class DragDropPart;

/// One round of a drag-and-drop activity: the parts beneath it, each to be taken to one of its targets.
class DragDropBatch final : public Component {
 public:
  static void Describe(Fields<DragDropBatch>& fields);

  /// Raised when its last part has been placed.
  Event<DragDropBatch&> OnBatchCompleted;

  void Initialize(bool easyMode);
  /// Shows it, with every part ready to be picked up.
  void SetToWaiting();
  /// Every part back home, none placed. Batch rewards already shown stay.
  void Reset();
  void InitBatchRewards();
  void ShowBatchRewards();

  int TotalCount() const { return m_totalCount; }
  int CompletedCount() const { return m_completedCount; }
  const std::vector<Ref<DragDropPart>>& Parts() const { return m_batchParts; }

 private:
  void Part_OnPartCompleted(DragDropPart& part);
  void PlayIncorrectSound();

  core::ActivitySounds correctPlaceSound = core::ActivitySounds::BuildingBridgeJunglePartCorrect;
  core::ActivitySounds wrongPlaceSound = core::ActivitySounds::BuildingBridgeJunglePartIncorrect;

  std::vector<Ref<DragDropPart>> m_batchParts;
  std::vector<Ref<DragDropBatchReward>> m_batchRewards;
  int m_totalCount = 0;
  int m_completedCount = 0;
};

}  // namespace minigames
