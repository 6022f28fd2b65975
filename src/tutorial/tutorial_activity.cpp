/*
 * Holds the life of a step and the wait that steps can share. WaitInArea shows the ring and the
 * hand, and a stop inside calls CharacterStoppedInArea. LeadCharacterTo then walks the creature to
 * its place, and the stop at the end of that walk calls CharacterArrived, which begins the task.
 * The area and the hand are kept between these calls, and each stage takes off the listener of the
 * one before.
 */
#include "tutorial/tutorial_activity.h"

#include "engine/particles/particle_emitter.h"
#include "engine/scene/scenes.h"
#include "presentation/hints/ui_hint.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_ground.h"

namespace tutorial {

void TutorialActivity::Describe(Fields<TutorialActivity>& fields) {
  fields.Optional("focusTransform", &TutorialActivity::focusTransform);
  fields.Optional("FOV", &TutorialActivity::FOV);
  fields.Optional("zoomSpeed", &TutorialActivity::zoomSpeed);
  fields.Optional("completeParticles", &TutorialActivity::completeParticles);
  fields.Optional("particlesPosition", &TutorialActivity::particlesPosition);
  fields.Optional("playCompleteParticles", &TutorialActivity::playCompleteParticles);
}

void TutorialActivity::Started() {
  state = TutorialActivityState::DISABLED;
  if (!focusTransform) focusTransform = Owner();
}

void TutorialActivity::Initialize() {
  m_transform = Owner();
  state = TutorialActivityState::INITIALIZING;
}

void TutorialActivity::SetToWaiting() {
  if (const auto camera = TutorialCamera::Instance()) camera->Focus(focusTransform, FOV, zoomSpeed);
  state = TutorialActivityState::WAITING;
}

void TutorialActivity::Begin() { state = TutorialActivityState::IN_PROGRESS; }

void TutorialActivity::Complete() {
  // Listeners run before the state changes, so inside them State() does not read COMPLETED yet.
  OnCompleted.Raise();
  state = TutorialActivityState::COMPLETED;
  if (playCompleteParticles) PlayParticlesOneShot(completeParticles, particlesPosition);
}

void TutorialActivity::PlayParticlesOneShot(const Template<ParticleEmitter>& targetPS, Ref<Object> targetPos) const {
  if (!targetPS) return;
  const Ref<ParticleEmitter> effect = targetPS.Instantiate();
  // A step at (2, 0, 1) and a template at (0, 1, 0) give (2, 1, 1); a given target is used as it
  // is, with nothing added.
  const Vec3 position = targetPos ? targetPos->Position() : Owner().Position() + effect->Owner().Position();
  effect->Owner().SetPosition(position);
  effect->Owner().SetRotation(Quat(1, 0, 0, 0));
  effect->destroyOnStop = true;
  effect->Play();
}

void TutorialActivity::WaitInArea(TutorialActiveArea& area, Ref<Object> hintTarget) {
  m_waitingArea = area;
  area.Initialize();
  area.OnCharacterStoppedInArea.Add(this, &TutorialActivity::CharacterStoppedInArea);
  area.Play();
  ShowHint(hintTarget);
}

void TutorialActivity::ShowHint(Ref<Object> target, float wait, int taps, float timeScale) {
  using presentation::UIHint;
  if (!m_UIHint) {
    const auto hint = Template<UIHint>::Find(UIHint::TEMPLATE);
    if (!hint) return;
    m_UIHint = hint.Instantiate(Owner());
    m_UIHint->Initialize();
  }
  m_UIHint->PlayTap(target, wait, UIHint::ENDLESSLY, taps, timeScale);
}

void TutorialActivity::DestroyHint() {
  // The member is emptied first, so that a ShowHint while the old hand scales out makes a new one.
  if (const Ref<presentation::UIHint> hint = std::exchange(m_UIHint, nullptr)) hint->Destroy();
}

void TutorialActivity::LeadCharacterTo(Vec3 waitPosition, bool dropsTap) {
  // The walk ahead ends in a stop too; left on, this listener could take it for another stop in
  // the area.
  if (m_waitingArea) m_waitingArea->OnCharacterStoppedInArea.Remove(this, &TutorialActivity::CharacterStoppedInArea);
  if (const auto ground = Scenes::FindComponent<TutorialGround>()) {
    ground->SetWalkable(false);
    if (dropsTap) ground->RemoveTap();
  }
  const Ref<TutorialCharacter> character = Character();
  if (!character) return;
  character->GoTo(waitPosition);
  // Listening after GoTo misses nothing: even a creature that is already there stops in its
  // Update, not inside GoTo.
  character->OnCharacterStopped.Add(this, &TutorialActivity::CharacterArrived);
}

void TutorialActivity::CharacterArrived() {
  // One stop is enough; a later one must not begin the task again.
  if (const auto character = Character())
    character->OnCharacterStopped.Remove(this, &TutorialActivity::CharacterArrived);
  if (m_waitingArea) m_waitingArea->Stop();
  Begin();
}

void TutorialActivity::ReleaseGround() {
  if (const auto ground = Scenes::FindComponent<TutorialGround>()) ground->SetWalkable(true);
}

Ref<TutorialCharacter> TutorialActivity::Character() const { return Scenes::FindComponent<TutorialCharacter>(); }

}  // namespace tutorial
