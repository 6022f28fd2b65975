#include "world/travel/first_time_visit_behaviour.h"

#include "core/saves/game_data.h"
#include "core/sound/sound_interface.h"
#include "engine/scene/scenes.h"
#include "engine/storage/journal.h"
#include "engine/tween/tween.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "tutorial/tutorial_funnel.h"
#include "world/character/character.h"
#include "world/travel/ship.h"
#include "world/travel/trigger_area_scene_loader.h"

namespace world {
namespace {

constexpr float TURN_SCALE = 0.8f;
constexpr float HALF_TURN_SECONDS = 0.2f;
constexpr float VANISH_SECONDS = 0.1f;
/// Where the jetty's own ship waits, out of sight beyond its berth, while the arriving one lies there.
constexpr Vec3 AWAY_FROM_BERTH{40, 0, 0};

}  // namespace

void FirstTimeVisitBehaviour::Describe(Fields<FirstTimeVisitBehaviour>& fields) {
  fields.Required("arrivingShip", &FirstTimeVisitBehaviour::arrivingShip);
  fields.Required("arrivePos", &FirstTimeVisitBehaviour::m_arrivePos);
  fields.Required("exitJumpPos", &FirstTimeVisitBehaviour::exitJumpPos);
  fields.Optional("timeToArrive", &FirstTimeVisitBehaviour::m_timeToArrive);
  fields.Optional("jetty", &FirstTimeVisitBehaviour::m_jetty);
}

bool FirstTimeVisitBehaviour::IsCompleted() { return core::GameData::WasHomeVisitedBefore(); }

void FirstTimeVisitBehaviour::Started() {
  if (IsCompleted()) return;
  presentation::UIButtonsController::DisableButtons();
  if (!m_jetty || !m_jetty->ship) return;
  m_berth = m_jetty->ship->Owner().Position();
  m_jetty->ship->Owner().SetActive(false);
  m_jetty->SetEnabled(false);
}

void FirstTimeVisitBehaviour::StartSailing(Callback callbackOnArrive) {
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
  tutorial::TutorialFunnel::Track("19_FirstHomeVisit");
  if (const Ref<Object> character = Character::Transform()) character->SetParent(nullptr);
  core::GameData::SetPlayerData(std::make_shared<core::PlayerData>(
      core::PlayerData{std::string(Scenes::Active().Name()), exitJumpPos->Position()}));
  core::GameData::SaveCharacter();
}

Routine FirstTimeVisitBehaviour::TurnAround() {
  BringBackTheJettysShip();
  co_await Tween::Scale(arrivingShip, m_initialScale * TURN_SCALE, HALF_TURN_SECONDS).Ease(Ease::InQuad);
  m_initialScale.x = -m_initialScale.x;
  co_await Tween::Scale(arrivingShip, m_initialScale, HALF_TURN_SECONDS).Ease(Ease::OutQuad);
  arrivingShip->SwimToPosition(m_initialPosition, m_timeToArrive, Bind(this, &FirstTimeVisitBehaviour::AfterSailaway));
}

void FirstTimeVisitBehaviour::BringBackTheJettysShip() {
  if (!m_jetty || !m_jetty->ship) return;
  const Ref<Ship> ship = m_jetty->ship;
  ship->Owner().SetPosition(m_berth + AWAY_FROM_BERTH);
  ship->Owner().SetActive(true);
  ship->SwimToPosition(m_berth, m_timeToArrive, [jetty = m_jetty] {
    if (jetty) jetty->SetEnabled(true);
  });
}

void FirstTimeVisitBehaviour::AfterSailaway() {
  Tween::Scale(arrivingShip, 0, VANISH_SECONDS).Then(this, [this] { Owner().Destroy(); });
}

}  // namespace world
