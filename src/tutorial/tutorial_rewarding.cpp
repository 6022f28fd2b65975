/*
 * Runs a step around one pickup. Initialize finds the pickup and switches it off; SetToWaiting
 * switches it on, subscribes to its OnCollected and begins the step without waiting for the
 * creature. When the pickup reports its collection, the handler tracks the configured funnel
 * action and completes the step.
 */
#include "tutorial/tutorial_rewarding.h"

#include "core/scene_flow/tutorial_funnel.h"
#include "core/sound/sound_interface.h"
#include "tutorial/tutorial_key.h"

namespace tutorial {

using core::ActionSounds;
using core::SoundInterface;

void TutorialRewarding::Describe(Fields<TutorialRewarding>& fields) {
  fields.Base<TutorialActivity>();
  fields.Required("tutorialFunnelTrackerActionName", &TutorialRewarding::tutorialFunnelTrackerActionName);
}

void TutorialRewarding::Initialize() {
  TutorialActivity::Initialize();
  m_reward = GetComponentInChildren<TutorialReward>(Search::All);
  // Failing here lets the later methods use m_reward without a check.
  if (!m_reward) throw std::invalid_argument("a reward step needs a pickup under it");
  m_reward->Owner().SetActive(false);
}

void TutorialRewarding::SetToWaiting() {
  TutorialActivity::SetToWaiting();
  m_reward->Owner().SetActive(true);
  SoundInterface::PlaySoundOneShot(ActionSounds::DiamondSpawn, m_reward->Owner());
  m_reward->Initialize();
  m_reward->OnCollected.Add(this, &TutorialRewarding::OnRewardCollected);
  // A key spawns with the diamond's sound and its own, both heard: each plays over what its source already plays.
  const TutorialReward& reward = *m_reward;
  // Compares the exact runtime type, so a class derived from TutorialKey would not get the key's
  // sound.
  if (typeid(reward) == typeid(TutorialKey))
    SoundInterface::PlaySoundOneShot(ActionSounds::KeySpawn, m_reward->Owner());
  Begin();
}

void TutorialRewarding::OnRewardCollected() {
  m_reward->OnCollected.Remove(this, &TutorialRewarding::OnRewardCollected);
  core::TutorialFunnel::Track(tutorialFunnelTrackerActionName);
  Complete();
}

}  // namespace tutorial
