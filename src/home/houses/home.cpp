/*
 * Runs one plot from loading through purchase to its hatched resident. LoadData must come first:
 * it fills the house and resident records that ApplyLoadedResidentActions and the hatching steps
 * use. The trigger area decides when taps count, and a tap leads through TryUpgradeHouse to
 * UpgradeSuccess, which loading shares. Robots get an order with callbacks into the plot, so the
 * resident's progress is recorded and saved here. The tag's colour follows the wallet balance and
 * whether the plot's area is open.
 */
#include "home/houses/home.h"

#include <algorithm>

#include "core/contacts/collider_events.h"
#include "core/foundation/home_config.h"
#include "core/saves/character/daily_bonus_data.h"
#include "core/saves/game_data.h"
#include "core/saves/progress/achievements_tracker.h"
#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"
#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "home/babies/baby_wuffet.h"
#include "home/construction/upgrade.h"
#include "home/hatching/hatch_bot_dock.h"
#include "home/houses/home_rendezvous.h"
#include "home/passages/passages_controller.h"
#include "presentation/popups/popup_get_diamonds.h"
#include "presentation/widgets/price_tag.h"

namespace home {

using core::GameData;
using core::HomeConfig;
using core::Wallet;
using world::HomeAreaAccessType;
using enum core::ResidentData::ResidentStatus;

namespace {

/// From the dock.
constexpr Vec3 BABY_OFFSET{0, 0, -1};
/// The calendar's day that opens the daily-bonus area has been claimed when this one is next.
constexpr int DAILY_AREA_INDEX = 2;

// Without a controller in the scene the area counts as shut.
bool IsPassageOpen(HomeAreaAccessType type) {
  const auto passages = PassagesController::Instance();
  return passages && passages->GetState(type) == core::HomeAreaAccessState::Open;
}

}  // namespace

void Home::Describe(Fields<Home>& fields) {
  fields.Required("houseNumber", &Home::houseNumber);
  fields.Required("homeType", &Home::homeType);
  fields.Required("priceTag", &Home::m_priceTag);
  fields.Required("upgradeParticles", &Home::m_upgradeParticles);
  fields.Optional("getDiamondsPopup", &Home::m_getDiamondsPopup);
  fields.Optional("useHintForGroundFloor", &Home::m_useHintForGroundFloor);
  fields.Optional("hintTarget", &Home::m_hintTarget);
  fields.Optional("topLeftCoordinate", &Home::m_topLeftCoordinate);
  fields.Optional("bottomRightCoordinate", &Home::m_bottomRightCoordinate);
}

// The trigger area sits on the same object as the Upgrade component, so the plot needs both
// beneath it. The listeners added here are taken off again in Disabled.
void Home::Created() {
  m_priceTag->Owner().SetActive(true);
  m_hatchBotDock = GetComponentInChildren<HatchBotDock>();
  m_rendezvous = GetComponentInChildren<HomeRendezvous>();
  m_upgrade = GetComponentInChildren<Upgrade>();
  m_triggerAreaCollider = m_upgrade->GetComponent<core::ColliderEvents>();
  m_allowShowingHint = m_useHintForGroundFloor;

  Wallet::OnWalletBalanceChanged.Add(this, &Home::UpdateHouseUpgradeValues);
  m_triggerAreaCollider->RegisterTriggerEvent(core::TriggerEvent::TriggerEnter, this, &Home::CharacterEntered);
  m_triggerAreaCollider->RegisterTriggerEvent(core::TriggerEvent::TriggerExit, this, &Home::CharacterLeft);
  m_priceTag->OnPriceClick.Add(this, &Home::TryUpgradeHouse);
  m_priceTag->OnPricePress.Add(this, &Home::TryLockMovement);
  m_priceTag->OnPriceRelease.Add(this, &Home::TryUnlockMovement);
}

void Home::Started() { SetGrayScaleValue(); }

void Home::Disabled() {
  Wallet::OnWalletBalanceChanged.RemoveAll(this);
  if (m_triggerAreaCollider) m_triggerAreaCollider->ClearEvents();
  if (!m_priceTag) return;
  m_priceTag->OnPriceClick.RemoveAll(this);
  m_priceTag->OnPricePress.RemoveAll(this);
  m_priceTag->OnPriceRelease.RemoveAll(this);
}

bool Home::IsResidentPresent() const { return m_residentData && m_residentData->IsHatched(); }

bool Home::IsSufficientToBuy() const {
  // The halved price is compared, so a house listed at 101 needs a balance of 50, while one listed
  // at 1 still costs 1.
  return Wallet::Instance()->DiamondBalance() >= CheckForDiscount(m_upgrade->Price()) && HouseIsAccessible();
}

bool Home::HouseIsAccessible() const {
  switch (homeType) {
    case HomeType::Jungle:
      return true;
    case HomeType::Desert:
      return IsPassageOpen(HomeAreaAccessType::Desert);
    case HomeType::Ice:
      return IsPassageOpen(HomeAreaAccessType::Ice);
    case HomeType::FairyTale:
      return IsPassageOpen(HomeAreaAccessType::Fairytale);
    case HomeType::DailyBonus: {
      const auto bonus = GameData::GetDailyBonusData();
      return bonus->TakenAll() == 1 || bonus->UpcomingIndex() >= DAILY_AREA_INDEX;
    }
    default:
      return false;
  }
}

Vec3 Home::GetRandomPositionInsideYard() const {
  const Vec3 topLeft = Owner().Position() + m_topLeftCoordinate;
  const Vec3 bottomRight = Owner().Position() + m_bottomRightCoordinate;
  return {Random::Game().Range(topLeft.x, bottomRight.x), 0, Random::Game().Range(bottomRight.z, topLeft.z)};
}

Vec3 Home::YardFront() const {
  const Vec3 topLeft = Owner().Position() + m_topLeftCoordinate;
  const Vec3 bottomRight = Owner().Position() + m_bottomRightCoordinate;
  // For a plot at x 10 with corners at -3 and 5, the middle is (7 + 15) / 2 = 11. Taking the lower
  // z works whichever corner has it.
  return {(topLeft.x + bottomRight.x) / 2, 0, std::min(topLeft.z, bottomRight.z)};
}

void Home::CharacterEntered() {
  // The flag comes first because AllowPointerEvents copies it into m_canClick, and ShowPrice does
  // nothing until that is true.
  m_isCreatureInside = true;
  AllowPointerEvents();
  // The calendar may have opened its area since the tag was last coloured.
  SetGrayScaleValue();
  ShowPrice();
  TryShowHint();
}

void Home::CharacterLeft() {
  m_isCreatureInside = false;
  DisablePointerEvents();
  HidePriceTag();
  m_hint.Remove();
}

void Home::ShowPrice() {
  if (!m_canClick) return;
  m_priceTag->Appear();
  m_isPriceTagPresent = true;
}

void Home::HidePriceTag() {
  m_priceTag->Disappear();
  m_isPriceTagPresent = false;
}

void Home::SetGrayScaleValue() { m_priceTag->SetPriceColor(IsSufficientToBuy()); }

void Home::UpdatePrice() {
  if (m_upgrade->Upgraded()) return m_priceTag->DisappearForever();
  m_priceTag->SetPrice(CheckForDiscount(m_upgrade->Price()));
}

// Runs on balance changes wherever the creature is; ShowPrice does not bring up the tag at plots
// that take no taps.
void Home::UpdateHouseUpgradeValues(bool /*isChange*/) {
  SetGrayScaleValue();
  ShowPrice();
}

void Home::TryShowHint() {
  if (m_allowShowingHint && IsSufficientToBuy()) ShowHint();
}

void Home::ShowHint() {
  if (m_useHintForGroundFloor) m_hint.Show(Owner(), m_hintTarget);
}

void Home::DisableShowingHints() {
  if (std::exchange(m_allowShowingHint, false)) m_hint.Remove();
}

void Home::TryLockMovement() {
  if (m_canClick) m_hold.Take();
}

// Does not ask m_canClick: a purchase or leaving the area can clear that flag between press and
// release, and the hold would then stay.
void Home::TryUnlockMovement() { m_hold.Release(); }

void Home::TryUpgradeHouse() {
  // These checks precede the payment, so no diamonds are spent on a plot that is shut, finished or
  // not taking taps.
  if (!m_canClick || !HouseIsAccessible() || m_upgrade->Upgraded()) return;
  if (!Wallet::Instance()->SpendDiamonds(CheckForDiscount(m_upgrade->Price()))) return OfferDiamonds();
  ConfirmUpgrade();
  // Tracked here and not in UpgradeSuccess, which also runs on loading and would count old houses
  // again.
  core::AchievementsTracker::TrackAfterHouseUpgraded(Owner().name);
}

void Home::OfferDiamonds() {
  core::SoundInterface::PlaySoundSafe(core::UISounds::NotEnoughDiamonds);
  if (!m_getDiamondsPopup) return;
  const auto popup = m_getDiamondsPopup.Instantiate();
  popup->Initialize();
  popup->Show();
  popup->SetRewardSpawnTransform(Owner().Position());
}

void Home::ConfirmUpgrade() {
  m_priceTag->Owner().SetLocalScale(0);
  m_upgrade->SetUpgraded();
  UpgradeSuccess(m_currentUpgradeTier + 1);
}

// Shared by purchase and loading, so it is given the tier itself and not a step: a new house goes
// from 0 to 1, a saved one returns with the tier on record.
void Home::UpgradeSuccess(int tier) {
  m_currentUpgradeTier = tier;
  m_upgradeParticles->Play();
  UpdatePrice();
  SaveHouseData();
  SetGrayScaleValue();
  if (m_upgrade->Upgraded()) GetComponent<Collider>()->SetEnabled(false);
  // Stops further taps until AllowPointerEvents runs again, for example when the creature next
  // enters.
  m_canClick = false;
  OnHomeUpgraded.Raise();
  if (!IsCompleted()) return;
  m_useHintForGroundFloor = false;
  m_hint.Remove();
}

void Home::LoadData() {
  // The house goes first: the resident is part of its record, and while m_residentData is still
  // null SaveHouseData does not write the island.
  LoadHouseData();
  LoadResidentData();
}

void Home::LoadHouseData() {
  m_houseData = GameData::GetHouseData(houseNumber);
  if (!m_houseData) m_houseData = std::make_shared<core::HouseData>();
  m_upgrade->Initialize(HomeConfig::GetFirstHousePrice(houseNumber));
  m_upgrade->SetData(*m_houseData);
  UpgradeSuccess(m_houseData->currentTier);
}

void Home::LoadResidentData() {
  m_residentData = m_houseData->residentData;
  m_residentData->skin = HomeConfig::GetBabySkinName(houseNumber);
}

void Home::SaveHouseData() {
  m_houseData->UpdateData(Owner().name, houseNumber, m_currentUpgradeTier);
  GameData::SetHouseData(m_houseData);
  // The caretaker saves once for all the plots that it loads.
  if (m_residentData) GameData::SaveHomeIsland();
}

// Leaves `retrieveAction` as it was unless the resident is not yet found and its egg is being
// carried. A resident past hatching is summoned without the HelloWorld call that a new one gets.
void Home::ApplyLoadedResidentActions(Callback& retrieveAction) {
  const auto status = m_residentData->Status();
  if (status == NOT_YET_FOUND) return CheckBackpack(retrieveAction);
  if (status == HATCHING || status == WAITING_TO_HATCH) {
    ResumeHatching();
  } else {
    SummonBaby();
  }
}

void Home::BeginHatchingResident(const std::string& skinName, const std::function<void(Ref<Object>)>& onSuccess) {
  if (!m_residentData || m_residentData->skin != skinName) return;
  // The dock is reported even when this resident is already hatching or hatched; only one not yet
  // found starts a new incubation.
  if (onSuccess) onSuccess(m_hatchBotDock->Owner());
  if (m_residentData->Status() != NOT_YET_FOUND) return;
  // Duration and status must be on the record before the robot receives it in its order.
  RegisterNewResident();
  ResumeHatching();
}

// The robot works on the plot's own resident record and reports back through three callbacks, each
// of which ends in a save.
HatchOrder Home::OrderForRobot() {
  return {.resident = m_residentData,
          .rendezvous = m_rendezvous,
          .onHatchBegin = Bind(this, &Home::RegisterNewResident),
          .onWaitingToHatch = Bind(this, &Home::SetWaitingStatusForResident),
          .onHatchComplete = Bind(this, &Home::SummonNewBabyWuffet)};
}

void Home::CheckBackpack(Callback& retrieveAction) {
  if (!GameData::GetCarryingEggData(m_residentData->skin)) return;
  const Ref<Hatchbot9000> robot = SpawnHatchBot9000(*m_hatchBotDock, OrderForRobot());
  // Listeners learn of the robot before `retrieveAction` is filled in, so they can subscribe to
  // its pickup before it sets off.
  OnHatchBotSpawned.Raise(robot);
  m_hatchBotDock->SetHouseType(homeType);
  retrieveAction = Bind(m_hatchBotDock.Get(), &HatchBotDock::RetrieveEgg);
}

Ref<Hatchbot9000> Home::SpawnHatchBot9000(HatchBotDock& dock, const HatchOrder& order) {
  return dock.SpawnFetchingHatchBot(order);
}

void Home::ResumeHatching() {
  m_hatchBotDock->SpawnHatchBot(OrderForRobot());
  m_hatchBotDock->SetHouseType(homeType);
  m_hatchBotDock->ResumeHatching();
}

void Home::RegisterNewResident() {
  m_residentData->SetHatchDuration(HomeConfig::GetResidentHatchDuration(m_residentData->skin));
  m_residentData->SetStatus(HATCHING);
  SaveHouseData();
}

void Home::SetWaitingStatusForResident() {
  m_residentData->SetStatus(WAITING_TO_HATCH);
  SaveHouseData();
}

Ref<BabyWuffet> Home::SummonBaby() {
  const Ref<BabyWuffet> baby = m_babyPrefab.Instantiate();
  baby->Initialize(m_residentData->skin, m_hatchBotDock->Owner().Position() + BABY_OFFSET);
  baby->SetRendezvous(m_rendezvous);
  return baby;
}

void Home::SummonNewBabyWuffet() {
  SummonBaby()->HelloWorld();
  SaveHouseData();
}

}  // namespace home
