/*
 * Keeps the state of a task that returns by itself: enabled, waiting from the next update, ready,
 * and reward once its gem is due. Ready and Complete are called from outside this class or by a
 * subclass. Complete spawns the gem, and collecting that calls RecordTimeStamp, marks the record
 * as done for this visit and raises OnCompleted.
 */
#include "world/side_activities/side_activity.h"

#include "world/areas/active_area_v2.h"
#include "world/rewards/gem.h"

namespace world {

using enum SideActivityState;

void SideActivity::Describe(Fields<SideActivity>& fields) {
  fields.Optional("duration", &SideActivity::duration);
  fields.Optional("hintTarget", &SideActivity::m_hintTarget);
  fields.Optional("rewardSpawnPos", &SideActivity::m_rewardSpawnPos);
  fields.Optional("diamondLocation", &SideActivity::m_diamondLocation);
}

void SideActivity::Initialize(core::Island, std::shared_ptr<core::IslandSideActivityData> data) {
  // The record is shared, not copied, so later writes are visible to whoever else holds it.
  m_sideActivityData = std::move(data);
  m_reward = Template<Gem>::Find(m_diamondLocation);
  m_activeAreaV2 = GetComponentInChildren<ActiveAreaV2>();
  if (m_activeAreaV2) m_activeAreaV2->Initialize(m_hintTarget ? *m_hintTarget : Owner());
  DisableActiveArea();
  m_sideActivityState = STATE_INITIALIZED;
}

void SideActivity::EnableActiveArea() {
  if (m_activeAreaV2) m_activeAreaV2->SetActive(true);
}

void SideActivity::DisableActiveArea() {
  if (m_activeAreaV2) m_activeAreaV2->SetActive(false);
}

void SideActivity::Ready(bool) {
  m_sideActivityState = STATE_READY;
  EnableActiveArea();
}

void SideActivity::Complete() {
  m_sideActivityState = STATE_REWARD;
  DisableActiveArea();
  SpawnReward();
}

void SideActivity::SpawnReward() {
  // Without a gem template the state stays at reward, and this call sets up nothing that could
  // lead to RewardCollected.
  if (!m_reward) return;
  // The fallback to the activity's own object is kept for later rewards.
  if (!m_rewardSpawnPos) m_rewardSpawnPos = Owner();
  m_currentReward = m_reward.Instantiate();
  m_currentReward->Owner().Move(m_rewardSpawnPos->Position());
  m_currentReward->Scatter(Owner().Position());
  m_currentReward->OnCollect.Add(this, &SideActivity::RewardCollected);
}

void SideActivity::Update() {
  if (m_sideActivityState == STATE_ENABLED) m_sideActivityState = STATE_WAITING;
}

void SideActivity::RewardCollected() {
  // Comes first so that a subclass can store its time stamp before the handlers of OnCompleted
  // run.
  RecordTimeStamp();
  m_currentReward->OnCollect.RemoveAll(this);
  SetCompletedThisVisit(true);
  OnCompleted.Raise();
}

void SideActivity::SetCompletedThisVisit(bool isCompleted) {
  m_sideActivityData->completedThisVisit = isCompleted;
  OnDataChange.Raise(*m_sideActivityData);
}

}  // namespace world
