/*
 * Takes a patch of plants from growing through ripe to eaten. Enable turns the time since the
 * saved stamp into a starting size for the plants, each finished plant reports to PlantGrown, and
 * Update calls Ready once the count equals the number of plants. Walking in then calls Complete,
 * which cuts the plants back. The new stamp is written later, when the base class learns that the
 * gem was collected.
 */
#include "world/side_activities/grow_collect.h"

#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "world/character/character.h"
#include "world/side_activities/growable.h"

namespace world {

void GrowCollect::Describe(Fields<GrowCollect>& fields) {
  fields.Base<SideActivity>();
  fields.Optional("completedPS", &GrowCollect::m_completedPS);
}

void GrowCollect::Initialize(core::Island island, std::shared_ptr<core::IslandSideActivityData> data) {
  SideActivity::Initialize(island, std::move(data));
  m_growables = GetComponentsInChildren<Growable>();
  for (const Ref<Growable>& plant : m_growables) plant->Initialize();
  m_col = GetComponent<Collider>();
  m_col->SetEnabled(true);
}

void GrowCollect::Enable() {
  SideActivity::Enable();
  // A clock that was set back counts as no time at all.
  const double elapsed = std::max(core::SavedTime::SecondsSince(m_sideActivityData->timestamp), 0.0);
  if (elapsed > duration) {
    Ready(false);
  } else {
    // With a duration of 60, 15 elapsed seconds give 0.25, which leaves a plant 45 seconds to go.
    const float fraction = InverseLerp(0, duration, static_cast<float>(elapsed));
    for (const Ref<Growable>& plant : m_growables) plant->SetProgress(fraction, duration);
  }
  m_growCounter = 0;
  for (const Ref<Growable>& plant : m_growables) {
    plant->OnCompleted.Add(this, &GrowCollect::PlantGrown);
    plant->Grow();
  }
}

void GrowCollect::Ready(bool playFx) {
  SideActivity::Ready(playFx);
  for (const Ref<Growable>& plant : m_growables) plant->SetAsGrown();
  if (playFx && m_completedPS) m_completedPS->Play();
  m_col->SetEnabled(true);
}

void GrowCollect::Complete() {
  SideActivity::Complete();
  Character::Instance()->EatFruit();
  // Reset takes the present scale as the full size, so it relies on Ready having set the plants to
  // full scale.
  for (const Ref<Growable>& plant : m_growables) plant->Reset();
  if (!m_growables.empty()) m_col->SetEnabled(false);
}

void GrowCollect::RecordTimeStamp() {
  m_sideActivityData->SetTimeStamp();
  OnDataChange.Raise(*m_sideActivityData);
}

void GrowCollect::Update() {
  SideActivity::Update();
  if (IsActivityWaiting() && m_growCounter == m_growables.size()) Ready(true);
}

void GrowCollect::TriggerEntered(Collider& other) {
  if (IsActivityReady() && other.GetComponent<Character>()) Complete();
}

void GrowCollect::PlantGrown(Growable& plant) {
  // Enable subscribes again for the next regrowth, so a handler left here would count this plant
  // twice.
  plant.OnCompleted.RemoveAll(this);
  ++m_growCounter;
}

}  // namespace world
