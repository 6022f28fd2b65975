#include "world/areas/active_area_v2.h"

#include "core/foundation/config.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "presentation/hints/hint.h"
#include "world/areas/trigger_area.h"
#include "world/rewards/reward_collector.h"

namespace world {
namespace {

using presentation::Hint;

constexpr float HINT_WAIT = 2.5f;

/// The player's creature, or the tutorial's.
bool IsCreature(const Collider& other) { return static_cast<bool>(other.GetComponent<RewardCollector>()); }

}  // namespace

void ActiveAreaV2::Describe(Fields<ActiveAreaV2>& fields) {
  fields.Optional("hintLocation", &ActiveAreaV2::m_hintLocation);
  fields.Optional("marker", &ActiveAreaV2::m_marker);
}

void ActiveAreaV2::Initialize(Ref<Object> hintTarget) {
  m_ps = GetComponent<ParticleEmitter>();
  m_triggerArea = GetComponentInChildren<TriggerArea>();
  m_hintPrefab = Template<Hint>::Find(m_hintLocation);
  m_hintTarget = hintTarget;
}

void ActiveAreaV2::UponArrival(Callback action) { m_triggerArea->SetActionUponArrival(std::move(action)); }

void ActiveAreaV2::UponAreaEnter(Callback enterAction, Callback leaveAction) {
  OnEnterAreaAction.Clear();
  OnEnterAreaAction.Add(std::move(enterAction));
  OnLeaveAreaAction.Clear();
  OnLeaveAreaAction.Add(std::move(leaveAction));
}

void ActiveAreaV2::SetActive(bool isActive) {
  m_isActive = isActive;
  if (m_marker) m_marker->SetActive(isActive);
  ParticlesSetActive(isActive);
  if (!isActive) {
    DestroyHint();
  } else if (m_charInRange && core::Config::HINTS_ENABLED) {
    CreateHint();
  }
}

void ActiveAreaV2::PlayParticles() {
  if (m_isActive && m_charInRange) Play();
}

void ActiveAreaV2::StopParticles() {
  if (m_ps) m_ps->Stop();
}

void ActiveAreaV2::Play() {
  if (m_ps) m_ps->Play();
}

void ActiveAreaV2::CreateHint() {
  if (m_hint || !m_hintPrefab) return;
  m_hint = m_hintPrefab.Instantiate({.parent = Owner(), .position = Owner().Position()});
  m_hint->Initialize(m_hintTarget);
  m_hint->Appear(presentation::HintState::TAP, HINT_WAIT, Hint::ENDLESSLY);
}

void ActiveAreaV2::DestroyHint() {
  if (m_hint) m_hint->Destroy();
  m_hint = nullptr;
}

void ActiveAreaV2::TriggerEntered(Collider& other) {
  if (!m_isActive || !IsCreature(other)) return;
  m_charInRange = true;
  PlayParticles();
  m_triggerArea->SetWaiting(true);
  OnEnterAreaAction.Raise();
  if (core::Config::HINTS_ENABLED) CreateHint();
}

void ActiveAreaV2::TriggerExited(Collider& other) {
  if (!IsCreature(other)) return;
  m_charInRange = false;
  StopParticles();
  if (m_triggerArea) m_triggerArea->SetWaiting(false);
  OnLeaveAreaAction.Raise();
  DestroyHint();
}

}  // namespace world
