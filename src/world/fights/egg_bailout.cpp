/*
 * Joins a fight to the egg it is fought over. The egg stays hidden until the fight is set to
 * waiting with enemies present, and is then shown caged. Defeating the last enemy does not
 * complete the fight yet: the creature first walks to a spot near the centre, and its arrival
 * triggers CollectEgg, which hands over the egg and completes.
 */
#include "world/fights/egg_bailout.h"

#include "core/camera/camera_controller.h"
#include "core/sound/sound_interface.h"
#include "engine/storage/journal.h"
#include "world/character/character.h"
#include "world/eggs/island_egg.h"

namespace world {

void EggBailout::Initialize() {
  Fighting::Initialize();
  m_egg = GetComponentInChildren<IslandEgg>(Search::All);
  m_egg->Owner().SetActive(false);
  if (m_rewardSpawnPosition) m_rewardSpawnPosition->SetPosition(m_egg->Owner().Position() + UP * REWARD_HEIGHT);
}

void EggBailout::SetToWaiting() {
  if (IsActivityWaiting()) return;
  Fighting::SetToWaiting();
  if (Enemies().empty()) return;
  m_egg->Owner().SetActive(true);
  m_egg->InitializeRescue();
}

void EggBailout::Complete() {
  Fighting::Complete();
  core::SoundInterface::PlaySoundOneShot(core::ActionSounds::EnemyUnlockEgg, Owner());
}

std::string EggBailout::EggSkin() const { return m_egg ? m_egg->Skin() : std::string(); }

void EggBailout::Enemy_OnDefeated(Enemy& enemy) {
  if (WasLastStanding(enemy)) BeginCollectingEgg();
}

void EggBailout::BeginCollectingEgg() {
  core::CameraController::Instance()->TryStopFocusing(false);
  Character::Instance()->OnCharacterInPosition.Add(this, &EggBailout::CollectEgg);
  Character::Instance()->GoToPosition(GetWaitPosition());
}

Vec3 EggBailout::GetWaitPosition() const {
  const Vec3 center = Owner().Position();
  const Vec3 creature = Character::Instance()->Position();
  // On the creature's side of the centre: with the centre at the origin and the creature at (20,
  // 0, 0) this is (7.5, 0, 0). A creature standing closer than that is sent outwards.
  const Vec3 spot = center + Normalized(creature - center) * MIN_DISTANCE_FROM_CHAR_TO_COLLECT;
  return {spot.x, creature.y, spot.z};
}

void EggBailout::CollectEgg() {
  // Removed first, so that later walks of the creature do not collect the egg again.
  Character::Instance()->OnCharacterInPosition.Remove(this, &EggBailout::CollectEgg);
  // The egg reaches the basket as the rescue is saved done: an end between the two would let it be rescued again,
  // after its creature may have been housed.
  const Journal::Step together;
  m_egg->AssignToCharacter();
  Complete();
}

}  // namespace world
