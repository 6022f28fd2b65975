/*
 * Looks after the plots of the home island through one instance; static calls that need it do
 * nothing when it is absent. Created wires areas and plots, then Started loads each plot and
 * brings back its robot or baby. Entering an area makes it current, and food is shown there only
 * if one of its residents has hatched. A robot that comes for an egg draws the camera and locks
 * the creature until the last pickup. Before the first visit has ended, both the fetching and the
 * camera wait for it.
 */
#include "home/houses/home_caretaker.h"

#include "core/camera/camera_controller.h"
#include "core/foundation/home_config.h"
#include "core/foundation/yielder.h"
#include "core/saves/game_data.h"
#include "home/babies/baby_wuffet.h"
#include "home/food/ui_home_canvas.h"
#include "home/hatching/hatchbot9000.h"
#include "home/houses/home.h"
#include "home/houses/home_area.h"
#include "world/character/character.h"
#include "world/travel/first_time_visit_behaviour.h"

namespace home {

using core::GameData;
using core::HomeConfig;
using world::Character;
using world::FirstTimeVisitBehaviour;

namespace {

constexpr float FOCUS_DELAY = 1.25f;

}  // namespace

void HomeCaretaker::Describe(Fields<HomeCaretaker>& fields) {
  fields.Required("babyPrefab", &HomeCaretaker::m_babyPrefab);
  fields.Optional("homeAreas", &HomeCaretaker::m_homeAreas);
}

// Setting the same area again re-checks for hatched residents, and it also raises
// OnPresentAreaChanged.
void HomeCaretaker::ShowFoodIfBabiesPresent() {
  if (Instance()) Instance()->SetCurrentArea(Instance()->m_currentType);
}

void HomeCaretaker::DisableHomeInteraction() {
  if (Instance()) Instance()->DisableAndHideHomeHints();
}

void HomeCaretaker::EnableHomeInteraction() {
  if (Instance()) Instance()->AllowInteractionAndHints();
}

bool HomeCaretaker::IsBabyFound(const std::string& name) {
  return GameData::GetResidentData(name)->Status() != core::ResidentData::ResidentStatus::NOT_YET_FOUND;
}

void HomeCaretaker::SpawnResident(const std::string& skinName, const std::function<void(Ref<Object>)>& onSuccess) {
  // Every plot is asked, but only one whose resident has this skin acts on it.
  for (const Ref<Home>& home : m_availableHomes) home->BeginHatchingResident(skinName, onSuccess);
}

Ref<Home> HomeCaretaker::GetOwnedHouse(const std::string& wuffetName) const {
  const int number = HomeConfig::GetHouseNumber(wuffetName);
  for (const Ref<Home>& home : m_availableHomes) {
    if (home->houseNumber == number) return home;
  }
  // No plot carries the number that the table gives for this name.
  return nullptr;
}

void HomeCaretaker::Created() {
  Singleton::Created();
  // A second caretaker stops here, with no plots or areas set up.
  if (!IsInstance()) return;
  InitializeAreas();
  InitializeHomes();
}

void HomeCaretaker::InitializeAreas() {
  for (const Ref<HomeArea>& area : m_homeAreas) area->Initialize(Bind(this, &HomeCaretaker::SetCurrentArea));
}

void HomeCaretaker::InitializeHomes() {
  m_availableHomes = GetComponentsInChildren<Home>();
  for (const Ref<Home>& home : m_availableHomes) home->Initialize(m_babyPrefab);
}

void HomeCaretaker::Started() {
  const bool hasLanded = FirstTimeVisitBehaviour::IsCompleted();
  for (const Ref<Home>& home : m_availableHomes) {
    home->LoadData();
    // Subscribed before ApplyLoadedResidentActions, which raises the event itself when an egg is
    // being carried; added later, the handler would miss the robot.
    home->OnHatchBotSpawned.Add(
        this, hasLanded ? &HomeCaretaker::FocusOnHatchBot : &HomeCaretaker::FocusOnHatchBotAfterLanding);
    Callback retrieveAction;
    home->ApplyLoadedResidentActions(retrieveAction);
    // Stays unset for plots with no egg to fetch.
    if (!retrieveAction) continue;
    if (hasLanded) {
      retrieveAction();
    } else {
      FirstTimeVisitBehaviour::OnVisitComplete.Add(this, retrieveAction);
    }
  }
  GameData::SaveHomeIsland();
}

void HomeCaretaker::SetCurrentArea(HomeType type) {
  m_currentType = type;
  if (IsAnyBabyPresent(type)) {
    UIHomeCanvas::ShowFoodByHomeType(type);
  } else {
    UIHomeCanvas::HideAllFoods();
  }
  OnPresentAreaChanged.Raise();
}

bool HomeCaretaker::IsAnyBabyPresent(HomeType type) const {
  return std::ranges::any_of(m_availableHomes,
                             [type](Ref<Home> home) { return home->homeType == type && home->IsResidentPresent(); });
}

std::vector<Vec3> HomeCaretaker::ResidentYardFronts() const {
  std::vector<Vec3> fronts;
  for (const Ref<Home>& home : m_availableHomes) {
    if (home->homeType == m_currentType && home->IsResidentPresent()) fronts.push_back(home->YardFront());
  }
  return fronts;
}

void HomeCaretaker::DisableAndHideHomeHints() {
  for (const Ref<Home>& home : m_availableHomes) {
    home->DisablePointerEvents();
    home->DisableShowingHints();
  }
}

void HomeCaretaker::AllowInteractionAndHints() {
  for (const Ref<Home>& home : m_availableHomes) {
    home->AllowPointerEvents();
    home->AllowShowingHints();
  }
}

void HomeCaretaker::FocusOnHatchBot(Ref<Hatchbot9000> robot) {
  // Counted before the early return: with two robots the count is 2, and the creature stays locked
  // until both have picked up, though only the first robot gets the camera.
  ++m_hatchBotsInProgress;
  robot->OnPickup.Add(this, &HomeCaretaker::TryReleaseCharacter);
  if (std::exchange(m_isFocusingBot, true)) return;
  Character::Instance()->LockMovementStrict<HomeCaretaker>();
  StartRoutine(FocusOnRobotSequence(robot));
}

Routine HomeCaretaker::FocusOnRobotSequence(Ref<Hatchbot9000> robot) {
  co_await core::Yielder::Wait(FOCUS_DELAY);
  core::CameraController::Instance()->FocusOnTarget(robot->Owner(), false, ENDLESS, core::ZoomFactors::Close, false);
}

void HomeCaretaker::FocusOnHatchBotAfterLanding(Ref<Hatchbot9000> robot) { StartRoutine(FocusAfterAction(robot)); }

// The robot is counted only once the visit is over, which is also when the lock and the camera's
// delay begin.
Routine HomeCaretaker::FocusAfterAction(Ref<Hatchbot9000> robot) {
  co_await Until(FirstTimeVisitBehaviour::IsCompleted);
  FocusOnHatchBot(robot);
}

void HomeCaretaker::TryReleaseCharacter() {
  if (--m_hatchBotsInProgress <= 0) Character::Instance()->UnlockMovementStrict<HomeCaretaker>();
}

}  // namespace home
