/*
 * Runs the island side of the spot game and talks to the game itself only through the static
 * fields of SpotCorrectData. Begin fills them in, Update waits for inProgress to fall, and
 * isSuccess then chooses between completing and resetting. Earned diamonds come back the same way,
 * as a number to pay out.
 */
#include "minigames/spot/spot_correct.h"

#include "core/sound/sound_interface.h"
#include "minigames/spot/spot_correct_house.h"
#include "world/rewards/gem.h"

namespace minigames {

using core::SoundInterface;

void SpotCorrect::Describe(Fields<SpotCorrect>& fields) {
  fields.Base<Minigame>();
  fields.Optional("spotMinigameTheme", &SpotCorrect::m_spotMinigameTheme);
  fields.Optional("waitingSound", &SpotCorrect::m_waitingSound);
}

void SpotCorrect::Initialize() {
  Minigame::Initialize();
  m_house = GetComponentInChildren<SpotCorrectHouse>(Search::All);
  if (!m_house) return;
  m_house->Initialize();
  m_house->PlayInactive();
  HideLook();
}

void SpotCorrect::SetToWaiting() {
  if (SoundInterface::Instance()) {
    SoundInterface::PlaySoundSafe(m_waitingSound, Owner(), 1, true);
    SoundInterface::Instance()->OverrideVolumeForSource(Owner(), SOUND_VOLUME);
  }
  Minigame::SetToWaiting();
  if (!m_house) return;
  m_house->PlayWaiting();
  HideLook();
}

void SpotCorrect::Begin() {
  Minigame::Begin();
  ApplySettings();
}

// Raises inProgress before Update next looks, since a false left by an earlier game would read as
// an ending.
void SpotCorrect::ApplySettings() const {
  SpotCorrectData::isSuccess = false;
  SpotCorrectData::inProgress = true;
  SpotCorrectData::currentTheme = m_spotMinigameTheme;
}

void SpotCorrect::Update() {
  if (!IsActivityInProgress() || SpotCorrectData::inProgress) return;
  SpotCorrectData::isSuccess ? Complete() : Reset();
}

void SpotCorrect::Complete() {
  Minigame::Complete();
  if (m_house) m_house->PlayInactive();
  HideLook();
  SoundInterface::StopSoundAt(Owner());
}

void SpotCorrect::Reset() {
  Minigame::Reset();
  SpawnDiamond();
}

void SpotCorrect::SpawnDiamond() {
  const Vec3 spawnPoint =
      (m_rewardSpawnPosition ? m_rewardSpawnPosition->Position() : Owner().Position()) + Vec3(0, DIAMOND_RISE, 0);
  for (int i = 0; i < SpotCorrectData::diamondsToSpawn && m_diamondPrefab; ++i) {
    m_diamondPrefab.Instantiate({.position = spawnPoint, .rotation = Quat(1, 0, 0, 0)})->Scatter(spawnPoint);
  }
  // Cleared once paid, so that a later call does not pay the same diamonds again. It is cleared
  // even when there is no prefab to spawn.
  SpotCorrectData::diamondsToSpawn = 0;
}

}  // namespace minigames
