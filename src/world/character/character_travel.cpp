#include "world/character/character_travel.h"

#include "core/foundation/yielder.h"
#include "core/saves/game_data.h"
#include "core/scene_flow/scene_data_manager.h"
#include "core/sound/sound_interface.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "world/character/character.h"
#include "world/character/character_animations.h"
#include "world/character/open_place.h"
#include "world/travel/entrances_controller.h"
#include "world/travel/first_time_visit_behaviour.h"
#include "world/travel/ship.h"
#include "world/travel/trigger_area_scene_loader.h"

namespace world {
namespace {

using core::ActionSounds;
using core::GameData;
using core::SoundInterface;
using core::Yielder;
using presentation::UIButtonsController;

/// A game closed this near a ship may have been closed over the water, so the creature comes ashore again.
constexpr float NEAR_SHIP_SQUARED = 200;

/// The length of a jump animation that plays at its own speed.
constexpr float JUMP_SECONDS = 1.2f;
constexpr float JUMP_HEIGHT = 4;
/// Of the time that the way across takes.
constexpr float RISE_SHARE = 0.7f;
constexpr float FALL_SHARE = 0.5f;

std::vector<Ref<Ship>> PresentShips() {
  return EntrancesController::Instance() ? EntrancesController::GetPresentShipObjects()
                                         : Scenes::FindComponents<Ship>();
}

Ref<Ship> ShipTo(const std::string& scene) {
  if (EntrancesController::Instance()) return EntrancesController::GetEntranceShipObject(scene);
  for (const auto& exit : Scenes::FindComponents<TriggerAreaSceneLoader>()) {
    if (exit->targetSceneName == scene && exit->ship) return exit->ship;
  }
  return nullptr;
}

}  // namespace

void CharacterTravel::Spawn() {
  const auto visit = FirstTimeVisitBehaviour::Instance();
  if (visit && !FirstTimeVisitBehaviour::IsCompleted()) return VisitIslandFirstTime(*visit);
  SetInitialPosition();
  s_isInTransition = false;
  Save(true);
}

void CharacterTravel::SetInitialPosition() {
  if (TryResume()) return;
  if (const Ref<Ship> ship = ShipTo(core::SceneDataManager::lastTargetSceneName)) ComeAshore(*ship);
}

bool CharacterTravel::TryResume() {
  const auto saved = GameData::GetPlayerData();
  if (saved->lastScene != Scenes::Active().Name()) return false;
  for (const Ref<Ship>& ship : PresentShips()) {
    if (SquaredLength(ship->Owner().Position() - saved->lastSeenPosition) < NEAR_SHIP_SQUARED) {
      ComeAshore(*ship);
      return true;
    }
  }
  // A place where the creature cannot stand, far out at sea or past every island, is as good as none: from there it
  // could never walk again, and each save would keep it there.
  if (!OpenPlace::IsOnGround(saved->lastSeenPosition)) return false;
  m_character.Owner().SetPosition(saved->lastSeenPosition);
  // A child would look in vain for a creature that comes back behind the scenery.
  m_character.Owner().SetPosition(OpenPlace::Nearest(m_character));
  return true;
}

void CharacterTravel::EnterCruise(Ship& targetShip, Vec3 jumpPos, Callback onEveryoneAboard) {
  Save(false);
  s_isInTransition = true;
  m_character.JumpTo(jumpPos, targetShip.DeckPosition(),
                     [this, ship = Ref(targetShip), onAboard = std::move(onEveryoneAboard)] {
                       m_character.Owner().SetParent(ship->Owner());
                       if (onAboard) onAboard();
                       SoundInterface::PlaySoundOneShot(ActionSounds::CharacterLandsToTheBoat, m_character.Owner());
                     });
}

void CharacterTravel::ExitCruise(Ship& currentShip, Callback onComplete) {
  m_character.Owner().SetPosition(currentShip.DeckPosition());
  UIButtonsController::HideUIImmediate();
  m_character.JumpTo(currentShip.DeckPosition(), currentShip.exitPoint->Position(), std::move(onComplete));
}

void CharacterTravel::ComeAshore(Ship& ship) {
  ExitCruise(ship, [this] { FinishUnboarding(); });
}

void CharacterTravel::FinishUnboarding() {
  UIButtonsController::EnableButtons();
  m_character.UnlockMovement();
}

void CharacterTravel::VisitIslandFirstTime(FirstTimeVisitBehaviour& visit) {
  m_character.LockMovement();
  // Without its body it sets off no trigger that the ship passes through.
  m_character.GetComponent<Body>()->SetEnabled(false);
  m_character.Owner().SetPosition(visit.arrivingShip->DeckPosition());
  m_character.Owner().SetParent(visit.arrivingShip->Owner());
  visit.StartSailing(Bind(&m_character, [this, visit = Ref(visit)] {
    m_character.JumpTo(m_character.Position(), visit->exitJumpPos->Position(),
                       [this, visit] { FinishFirstTimeArrival(visit); });
  }));
}

void CharacterTravel::FinishFirstTimeArrival(Ref<FirstTimeVisitBehaviour> visit) {
  m_character.GetComponent<Body>()->SetEnabled(true);
  // A robot on its way to fetch an egg brings the buttons back itself.
  if (!m_character.m_awaitedHatchbot) UIButtonsController::EnableButtons();
  m_character.UnlockMovement();
  visit->TurnAroundAndSailAway();
  Save(true);
}

Routine CharacterTravel::Jump(Vec3 start, Vec3 target, Callback onLanded) {
  const auto hasArrived = std::make_shared<bool>(false);
  const Subscription arrival = m_character.OnCharacterInPosition.Add([hasArrived] { *hasArrived = true; });
  m_character.GoToPosition(start);
  co_await Until([hasArrived] { return *hasArrived; });
  m_character.OnCharacterInPosition.Remove(arrival);

  const Ref<CharacterAnimations> animations = m_character.m_characterAnimations;
  const Vec3 direction = Normalized(target - start);
  co_await Yielder::Wait(animations->PlaySquat(direction));

  SoundInterface::PlaySoundOneShot(ActionSounds::CharacterJump, m_character.Owner());
  const float duration = animations->PlayJump(direction);
  const float speed = duration > 0 ? duration / JUMP_SECONDS : 1;
  const float across = duration * speed;
  animations->SetTimeScale(speed);
  Tween::MoveX(m_character, target.x, across);
  Tween::MoveZ(m_character, target.z, across);
  co_await Tween::MoveY(m_character, target.y + JUMP_HEIGHT, across * RISE_SHARE).Ease(Ease::OutCubic);
  co_await Tween::MoveY(m_character, target.y, across * FALL_SHARE).Ease(Ease::InCubic);

  animations->PlayIdle();
  if (onLanded) onLanded();
}

void CharacterTravel::Save(bool overwriteScene) {
  if (s_isInTransition) return;
  const std::string scene = overwriteScene ? Scenes::Active().Name() : GameData::GetPlayerData()->lastScene;
  GameData::SetPlayerData(std::make_shared<core::PlayerData>(core::PlayerData{scene, m_character.Position()}));
  GameData::SaveCharacter();
}

}  // namespace world
