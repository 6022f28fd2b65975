/*
 * Plays the batches one at a time and switches the waiting, completed and batch objects to match
 * the phase. SetToWaiting picks the first batch, Begin starts it, and OnBatchCompleted starts the
 * next one until none is left and Complete runs. The activity listens only to the batch in play.
 * Begin hides the banner, and both Complete and Reset ask for it back, so finishing and breaking
 * off end alike.
 */
#include "minigames/drag_drop/drag_drop_activity.h"

#include "appshell/ads/layout_adapter.h"
#include "core/sound/sound_interface.h"
#include "minigames/drag_drop/drag_drop_batch.h"
#include "minigames/drag_drop/drag_drop_state_object.h"

namespace minigames {

using appshell::AdUtils;
using appshell::LayoutAdapter;
using core::SoundInterface;

void DragDropActivity::Describe(Fields<DragDropActivity>& fields) {
  fields.Base<world::QuitableActivity>();
  fields.Optional("easyMode", &DragDropActivity::easyMode);
  fields.Optional("completeSound", &DragDropActivity::completeSound);
}

void DragDropActivity::Initialize() {
  QuitableActivity::Initialize();
  m_waitingStateObject = GetComponentInChildren<DragDropWaiting>(Search::All);
  m_completedStateObject = GetComponentInChildren<DragDropCompleted>(Search::All);
  m_batchParent = GetComponentInChildren<DragDropBatches>(Search::All);
  m_batches = GetComponentsInChildren<DragDropBatch>(Search::All);
  for (const auto& batch : m_batches) {
    batch->Initialize(easyMode);
    batch->Owner().SetActive(false);
  }
  if (m_waitingStateObject) m_waitingStateObject->Disable();
  if (m_completedStateObject) m_completedStateObject->Enable();
  if (m_batchParent) m_batchParent->Disable();
}

void DragDropActivity::SetToWaiting() {
  QuitableActivity::SetToWaiting();
  if (m_batchParent) m_batchParent->Enable();
  m_batchIndex = 0;
  m_currentBatch = m_batches.empty() ? nullptr : m_batches.front();
  if (m_waitingStateObject) m_waitingStateObject->Enable();
  if (m_completedStateObject) m_completedStateObject->Disable();
}

void DragDropActivity::Begin() {
  QuitableActivity::Begin();
  AdUtils::HideBanner();
  if (m_waitingStateObject) m_waitingStateObject->Disable();
  // Begin relies on SetToWaiting for the batch: after Reset, or with no batches, there is none and
  // nothing starts.
  if (!m_currentBatch) return;
  m_currentBatch->SetToWaiting();
  m_currentBatch->OnBatchCompleted.Add(this, &DragDropActivity::OnBatchCompleted);
}

void DragDropActivity::OnBatchCompleted(DragDropBatch& completedBatch) {
  completedBatch.OnBatchCompleted.Remove(this, &DragDropActivity::OnBatchCompleted);
  ++m_batchIndex;
  // With three batches the index becomes 1, 2 and then 3, and 3 ends the activity. A finished
  // batch is not switched off here, so its placed parts stay while the next is played.
  if (m_batchIndex == static_cast<int>(m_batches.size())) {
    Complete();
    return;
  }
  m_currentBatch = m_batches[m_batchIndex];
  m_currentBatch->SetToWaiting();
  m_currentBatch->OnBatchCompleted.Add(this, &DragDropActivity::OnBatchCompleted);
}

void DragDropActivity::Complete() {
  SoundInterface::PlaySoundOneShot(completeSound, Owner());
  QuitableActivity::Complete();
  if (m_waitingStateObject) m_waitingStateObject->Disable();
  if (m_completedStateObject) m_completedStateObject->Enable();
  if (m_batchParent) m_batchParent->Disable();
  ShowBanner();
}

void DragDropActivity::Reset() {
  for (const auto& batch : m_batches) {
    batch->Reset();
    batch->Owner().SetActive(false);
    // Reset may come in the middle of any batch, so the handler is taken off all of them.
    batch->OnBatchCompleted.Remove(this, &DragDropActivity::OnBatchCompleted);
  }
  m_batchIndex = 0;
  m_currentBatch = nullptr;
  QuitableActivity::Reset();
  ShowBanner();
}

void DragDropActivity::ShowBanner() const {
  // The banner's position comes from the layout adapter; without one no banner is asked for.
  if (LayoutAdapter::Instance()) AdUtils::ShowBanner(LayoutAdapter::Instance()->adsPosition);
}

}  // namespace minigames
