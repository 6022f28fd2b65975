/*
 * Runs the rescue from the guarded cage to the egg in the basket. SetToWaiting starts the egg and
 * the raccoon and listens to the raccoon: a click restarts the hint, and its defeat passes control
 * to the egg's Unlock. The egg reports back through OnUnlocked, which ends the step. Initialize
 * must run first, as it finds the parts that the other methods use without a check.
 */
#include "tutorial/tutorial_egg_bailout.h"

#include "core/sound/sound_interface.h"
#include "engine/particles/particle_emitter.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_egg_bailout_egg.h"
#include "tutorial/tutorial_enemy.h"
#include "tutorial/tutorial_ground.h"
#include "tutorial/tutorial_rocks.h"
#include "tutorial/tutorial_upgrading.h"

namespace tutorial {

void TutorialEggBailout::Describe(Fields<TutorialEggBailout>& fields) {
  fields.Base<TutorialActivity>();
  fields.Optional("enemyHintTarget", &TutorialEggBailout::enemyHintTarget);
  fields.Optional("eggReleaseParticles", &TutorialEggBailout::eggReleaseParticles);
  fields.Optional("releaseParticlesPosition", &TutorialEggBailout::releaseParticlesPosition);
  fields.Optional("tutorialRocks", &TutorialEggBailout::tutorialRocks);
  fields.Optional("tutorialUpgrading", &TutorialEggBailout::tutorialUpgrading);
}

void TutorialEggBailout::Initialize() {
  TutorialActivity::Initialize();
  m_bailoutEgg = GetComponentInChildren<TutorialEggBailoutEgg>();
  m_enemy = GetComponentInChildren<TutorialEnemy>();
  m_activeArea = GetComponentInChildren<TutorialActiveArea>();
  const Ref<TutorialCharacter> character = Character();
  if (!m_bailoutEgg || !m_enemy || !m_activeArea || !character) {
    throw std::invalid_argument("the egg's rescue needs a caged egg, a raccoon and its ring under it, and a creature");
  }
  m_bailoutEgg->Initialize(*character);
  m_activeArea->Initialize();
  m_enemy->Initialize();
  // Without a target from the scene, the hand points at the raccoon itself.
  if (!enemyHintTarget) enemyHintTarget = m_enemy->Owner();
}

void TutorialEggBailout::SetToWaiting() {
  TutorialActivity::SetToWaiting();
  // The way on is in sight before it opens.
  if (tutorialRocks) tutorialRocks->Owner().SetActive(true);
  if (tutorialUpgrading) tutorialUpgrading->Owner().SetActive(true);
  m_bailoutEgg->SetToWaiting();
  // The raccoon is given the ring to work with; this step only stops it again after the defeat.
  m_enemy->SetToWaiting(*m_activeArea);
  m_enemy->OnDefeated.Add(this, &TutorialEggBailout::OnTutorialEnemyDefeated);
  m_enemy->OnClicked.Add(this, &TutorialEggBailout::OnEnemyAttacked);
  ShowHint(enemyHintTarget, HINT_WAIT, HINT_TAPS, HINT_TIME_SCALE);
}

void TutorialEggBailout::OnEnemyAttacked() {
  // Destroying the hint and showing it anew restarts its wait, so the hand holds back while the
  // child is already tapping.
  DestroyHint();
  ShowHint(enemyHintTarget, HINT_WAIT, HINT_TAPS, HINT_TIME_SCALE);
}

void TutorialEggBailout::OnTutorialEnemyDefeated() {
  core::SoundInterface::PlaySoundOneShot(core::ActionSounds::EnemyUnlockEgg, Owner());
  PlayParticlesOneShot(eggReleaseParticles, releaseParticlesPosition);
  DestroyHint();
  // The ground stays closed until OnUnlocked, so a press cannot turn the creature away from the
  // scripted walk to the egg that Unlock starts.
  if (const auto ground = Scenes::FindComponent<TutorialGround>()) ground->SetWalkable(false);
  m_activeArea->Stop();
  // Both subscriptions go before the egg is freed; a late click would otherwise bring back the
  // hint just destroyed.
  m_enemy->OnDefeated.Remove(this, &TutorialEggBailout::OnTutorialEnemyDefeated);
  m_enemy->OnClicked.Remove(this, &TutorialEggBailout::OnEnemyAttacked);
  // The callback comes only after the egg has jumped into the basket, so the step stays open for
  // the whole walk and jump.
  m_bailoutEgg->Unlock(Bind(this, &TutorialEggBailout::OnUnlocked));
  if (const auto camera = TutorialCamera::Instance()) {
    camera->Focus(m_bailoutEgg->Owner(), TutorialCamera::TutorialCameraFOV::FOUR, TutorialCamera::ZoomSpeed::FAST);
  }
}

void TutorialEggBailout::OnUnlocked() {
  // Control of the ground is given back before Complete, so whatever reacts to the completion
  // starts from released ground.
  ReleaseGround();
  Complete();
}

}  // namespace tutorial
