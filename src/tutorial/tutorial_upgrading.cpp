/*
 * Runs the step in which a house is built, from the wait at a ring until the house reports that it
 * is finished. SetToWaiting passes the ring to WaitInArea, CharacterStoppedInArea leads the
 * character on to waitPosition, and Begin activates the house and listens to its two build events.
 * The first event cheers the character, and the second completes the step.
 */
#include "tutorial/tutorial_upgrading.h"

#include "core/sound/sound_interface.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_house.h"

namespace tutorial {

void TutorialUpgrading::Describe(Fields<TutorialUpgrading>& fields) {
  fields.Base<TutorialActivity>();
  fields.Required("waitPosition", &TutorialUpgrading::waitPosition);
  fields.Optional("appearParticles", &TutorialUpgrading::appearParticles);
  fields.Optional("WaitToBuildCameraFocus", &TutorialUpgrading::WaitToBuildCameraFocus);
  fields.Optional("WaitToBuildCameraFov", &TutorialUpgrading::WaitToBuildCameraFov);
}

void TutorialUpgrading::Initialize() {
  TutorialActivity::Initialize();
  m_house = GetComponentInChildren<TutorialHouse>();
  m_activeArea = GetComponentInChildren<TutorialActiveArea>();
  // Later methods use both without testing them, so a missing one has to stop the setup here.
  if (!m_house || !m_activeArea) throw std::invalid_argument("the building step needs a house and a ring under it");
  m_house->Initialize();
}

void TutorialUpgrading::SetToWaiting() {
  TutorialActivity::SetToWaiting();
  WaitInArea(*m_activeArea, m_activeArea->Owner());
  // The effect is optional. For an owner at (3, 0, 1) it appears at (3, 2, 0.85).
  if (appearParticles) appearParticles.Instantiate({.parent = Owner(), .position = Owner().Position() + APPEAR_OFFSET});
  core::SoundInterface::PlaySoundOneShot(core::ActionSounds::HouseDestroyed);
}

void TutorialUpgrading::CharacterStoppedInArea() {
  LeadCharacterTo(waitPosition->Position(), true);
  DestroyHint();
}

void TutorialUpgrading::Begin() {
  TutorialActivity::Begin();
  m_house->Activate();
  if (const auto camera = TutorialCamera::Instance()) {
    camera->Focus(WaitToBuildCameraFocus, WaitToBuildCameraFov, TutorialCamera::ZoomSpeed::MEDIUM);
  }
  m_house->OnBuildStarted.Add(this, &TutorialUpgrading::House_OnBuildStarted);
  m_house->OnBuildFinished.Add(this, &TutorialUpgrading::House_OnBuildFinished);
}

void TutorialUpgrading::House_OnBuildStarted() {
  m_house->OnBuildStarted.Remove(this, &TutorialUpgrading::House_OnBuildStarted);
  if (const auto character = Character()) character->PlayHappy();
}

void TutorialUpgrading::House_OnBuildFinished() {
  // Removing the handler before Complete lets one Begin lead to one completion at most, even if
  // the house raises the event again.
  m_house->OnBuildFinished.Remove(this, &TutorialUpgrading::House_OnBuildFinished);
  Complete();
}

void TutorialUpgrading::Complete() {
  TutorialActivity::Complete();
  ReleaseGround();
}

}  // namespace tutorial
