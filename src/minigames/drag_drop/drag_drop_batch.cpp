/*
 * Counts the parts placed in one batch and raises an event when the count reaches the total.
 * Initialize gathers the parts and subscribes to them; SetToWaiting and Reset then work on the
 * same list. A batch needs at least one part, since the count is compared only when a part
 * completes.
 */
#include "minigames/drag_drop/drag_drop_batch.h"

#include "core/sound/sound_interface.h"
#include "minigames/drag_drop/drag_drop_part.h"
#include "minigames/drag_drop/drag_drop_reward.h"

namespace minigames {

using core::SoundInterface;

void DragDropBatch::Describe(Fields<DragDropBatch>& fields) {
  fields.Optional("correctPlaceSound", &DragDropBatch::correctPlaceSound);
  fields.Optional("wrongPlaceSound", &DragDropBatch::wrongPlaceSound);
}

void DragDropBatch::Initialize(bool easyMode) {
  m_batchParts = GetComponentsInChildren<DragDropPart>(Search::All);
  InitBatchRewards();
  m_totalCount = static_cast<int>(m_batchParts.size());
  m_completedCount = 0;
  for (const auto& part : m_batchParts) {
    part->Initialize(easyMode);
    part->OnPartCompleted.Add(this, &DragDropBatch::Part_OnPartCompleted);
    part->OnPartIncorrect.Add(this, &DragDropBatch::PlayIncorrectSound);
  }
}

void DragDropBatch::SetToWaiting() {
  Owner().SetActive(true);
  for (const auto& part : m_batchParts) part->SetToWaiting();
}

void DragDropBatch::Reset() {
  for (const auto& part : m_batchParts) {
    // A placed part has already lost this handler and an unplaced one still has it. Removing
    // before adding leaves each with exactly one, so no part is counted twice.
    part->OnPartCompleted.Remove(this, &DragDropBatch::Part_OnPartCompleted);
    part->Reset();
    part->OnPartCompleted.Add(this, &DragDropBatch::Part_OnPartCompleted);
  }
  m_completedCount = 0;
}

void DragDropBatch::InitBatchRewards() {
  m_batchRewards = GetComponentsInChildren<DragDropBatchReward>(Search::All);
  for (const auto& reward : m_batchRewards) reward->Initialize();
}

void DragDropBatch::ShowBatchRewards() {
  for (const auto& reward : m_batchRewards) reward->Show();
}

void DragDropBatch::Part_OnPartCompleted(DragDropPart& part) {
  SoundInterface::PlaySoundOneShot(correctPlaceSound);
  ++m_completedCount;
  part.OnPartCompleted.Remove(this, &DragDropBatch::Part_OnPartCompleted);
  if (m_completedCount != m_totalCount) return;
  // Listeners hear of the end before the rewards show, so the activity may already have started
  // its next batch.
  OnBatchCompleted.Raise(*this);
  ShowBatchRewards();
}

void DragDropBatch::PlayIncorrectSound() { SoundInterface::PlaySoundOneShot(wrongPlaceSound); }

}  // namespace minigames
