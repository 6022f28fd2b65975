#include "tutorial/tutorial_activity.h"

#include "engine/particles/particle_emitter.h"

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
  OnCompleted.Raise();
  state = TutorialActivityState::COMPLETED;
  if (playCompleteParticles) PlayParticlesOneShot(completeParticles, particlesPosition);
}

void TutorialActivity::PlayParticlesOneShot(const Template<ParticleEmitter>& targetPS, Ref<Object> targetPos) const {
  if (!targetPS) return;
  const Ref<ParticleEmitter> effect = targetPS.Instantiate();
  const Vec3 position = targetPos ? targetPos->Position() : Owner().Position() + effect->Owner().Position();
  effect->Owner().SetPosition(position);
  effect->Owner().SetRotation(Quat(1, 0, 0, 0));
  effect->destroyOnStop = true;
  effect->Play();
}

}  // namespace tutorial
