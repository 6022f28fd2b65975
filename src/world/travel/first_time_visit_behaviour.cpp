/*
 * Brings the creature home by ship, records the visit and sends the ship away again. StartSailing
 * has to come first, because it stores the position and scale that the way back uses. On landing
 * it runs the caller's callback and then SetCompleted, which tells the listeners and saves.
 * Turning round is a separate call, left to the caller.
 */
#include "world/travel/first_time_visit_behaviour.h"

#include "core/saves/game_data.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "core/sound/sound_interface.h"
#include "engine/scene/scenes.h"
#include "engine/storage/journal.h"
#include "engine/tween/tween.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "world/character/character.h"
#include "world/travel/ship.h"

namespace world {
namespace {

constexpr float TURN_SCALE = 0.8f;
constexpr float HALF_TURN_SECONDS = 0.2f;
constexpr float VANISH_SECONDS = 0.1f;

}  // namespace

void FirstTimeVisitBehaviour::Describe(Fields<FirstTimeVisitBehaviour>& fields) {
  fields.Required("arrivingShip", &FirstTimeVisitBehaviour::arrivingShip);
  fields.Required("arrivePos", &FirstTimeVisitBehaviour::m_arrivePos);
  fields.Required("exitJumpPos", &FirstTimeVisitBehaviour::exitJumpPos);
  fields.Optional("timeToArrive", &FirstTimeVisitBehaviour::m_timeToArrive);
}

bool FirstTimeVisitBehaviour::IsCompleted() { return core::GameData::WasHomeVisitedBefore(); }

void FirstTimeVisitBehaviour::Started() {
  if (!IsCompleted()) presentation::UIButtonsController::DisableButtons();
}

void FirstTimeVisitBehaviour::StartSailing(Callback callbackOnArrive) {
  // Both are taken before the ship moves: the way back ends at this position, and the turn is
  // reckoned from this scale.
  m_initialPosition = arrivingShip->Owner().Position();
  m_initialScale = arrivingShip->Owner().LocalScale();
  core::SoundInterface::PlaySoundOneShot(core::ActionSounds::SwimFromTutorialToHome);
  arrivingShip->SwimToPosition(m_arrivePos->Position(), m_timeToArrive, Bind(this, [this, callbackOnArrive] {
                                 if (callbackOnArrive) callbackOnArrive();
                                 SetCompleted();
                               }));
}

void FirstTimeVisitBehaviour::SetCompleted() {
  // Once the arrival is over, the next start places the creature where it last saved: that must be where it is about to
  // land, and both reach the disk together.
  const Journal::Step together;
  OnVisitComplete.Raise();
  core::GameData::SetHomeVisited();
  core::GameData::SaveHomeIsland();
  core::TutorialFunnel::Track("19_FirstHomeVisit");
  // A creature still parented to the ship would be mirrored and carried off with it.
  if (const Ref<Object> character = Character::Transform()) character->SetParent(nullptr);
  core::GameData::SetPlayerData(std::make_shared<core::PlayerData>(
      core::PlayerData{std::string(Scenes::Active().Name()), exitJumpPos->Position()}));
  core::GameData::SaveCharacter();
}

Routine FirstTimeVisitBehaviour::TurnAround() {
  // From a scale of (1, 1, 1) the ship first shrinks to 0.8 on each axis, then grows to (-1, 1,
  // 1). The x scale passes through zero in the second half, which is where the figure flips.
  co_await Tween::Scale(arrivingShip, m_initialScale * TURN_SCALE, HALF_TURN_SECONDS).Ease(Ease::InQuad);
  m_initialScale.x = -m_initialScale.x;
  co_await Tween::Scale(arrivingShip, m_initialScale, HALF_TURN_SECONDS).Ease(Ease::OutQuad);
  arrivingShip->SwimToPosition(m_initialPosition, m_timeToArrive, Bind(this, &FirstTimeVisitBehaviour::AfterSailaway));
}

void FirstTimeVisitBehaviour::AfterSailaway() {
  // The ship has shrunk to nothing before the owner is destroyed, so it does not vanish at full
  // size.
  Tween::Scale(arrivingShip, 0, VANISH_SECONDS).Then(this, [this] { Owner().Destroy(); });
}

}  // namespace world
