#include "home/daily_bonus/daily_bonus_panel.h"

#include "core/camera/camera_controller.h"
#include "core/saves/game_data.h"
#include "core/sound/sound_interface.h"
#include "engine/physics/body.h"
#include "engine/storage/journal.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "home/daily_bonus/daily_bonus_award_overlay.h"
#include "home/daily_bonus/daily_bonus_claim_button.h"
#include "home/daily_bonus/daily_bonus_tracker.h"
#include "home/houses/home_caretaker.h"
#include "presentation/hud/transparent_overlay.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "world/character/character.h"

namespace home {

using core::DailyBonusBabySkinName;
using core::DailyBonusData;
using core::SoundInterface;
using core::UISounds;
using presentation::TransparentOverlay;
using presentation::UIButtonsController;
using world::Character;

namespace {

constexpr float BUTTONS_APPEAR_DELAY = 0.75f;
constexpr float BUTTONS_DISAPPEAR_DELAY = 0.25f;
constexpr float BUTTONS_ANIMATE_DELAY_APPEARING = 0.075f;
constexpr float BUTTONS_ANIMATE_DELAY_DISAPPEARING = 0.06f;
constexpr float DARKNESS = 0.7f;
constexpr float FADE_IN_TIME = 1;
constexpr float FADE_OUT_TIME = 0.4f;
constexpr float PAGE_SHRINK_TIME = 0.3f;
constexpr float FOCUS_TIME = 3;
constexpr float CAMERA_ARRIVAL_TIME = 1;

}  // namespace

void DailyBonusPanel::Describe(Fields<DailyBonusPanel>& fields) {
  fields.Required("panel", &DailyBonusPanel::m_panel);
  fields.Required("tracker", &DailyBonusPanel::m_tracker);
  fields.Required("overlay", &DailyBonusPanel::m_overlay);
  fields.Required("claimButtons", &DailyBonusPanel::m_claimButtons);
  fields.Required("blackOverlay", &DailyBonusPanel::m_blackOverlay);
  fields.Optional("islandEggPrefab", &DailyBonusPanel::m_islandEggPrefab);
}

void DailyBonusPanel::Loaded() {
  if (m_claimButtons.size() != DailyBonusData::maxDailyBonuses)
    throw std::invalid_argument("claimButtons needs one entry for each day");
  // A calendar that a save does not tell is found again from the creatures that the days give, in this order.
  for (int day = 0; day < DailyBonusData::maxDailyBonuses; ++day) {
    if (m_claimButtons[day]->RewardSkin() != EnumName(static_cast<DailyBonusBabySkinName>(day)))
      throw std::invalid_argument("each day of claimButtons gives the creature of its place in DailyBonusBabySkinName");
  }
}

void DailyBonusPanel::Created() {
  m_tracker->InitializeTracker();
  if (!m_tracker->IsEnabled()) return ClosePanel();

  m_availableIndex = m_tracker->TryGetAvailableDayIndex(m_isAvailableToOpen);
  for (int day = 0; day < std::ssize(m_claimButtons); ++day) {
    m_claimButtons[day]->Initialize(day == m_availableIndex, day < m_availableIndex);
    m_claimButtons[day]->OnClickConfirmed.Add(this, &DailyBonusPanel::ClaimDailyBonus);
  }
  if (m_isAvailableToOpen) OpenPanel();
}

void DailyBonusPanel::OpenPanel() {
  m_overlay->OnAwardConfirmed.Add(this, &DailyBonusPanel::ClosePanel);
  s_shown = this;
  m_isOpen = true;
  m_panel->SetActive(true);
  ShowPanelButtons();
  TransparentOverlay::FadeVeil(*m_blackOverlay, DARKNESS, FADE_IN_TIME);
  SoundInterface::PlaySoundInterrupt(UISounds::PopupShow);
  if (const auto character = Character::Instance()) character->LockMovementStrict<DailyBonusPanel>();
  UIButtonsController::DisableButtons();
}

void DailyBonusPanel::ShowPanelButtons() { m_appearing = StartRoutine(AppearButtons()); }

Routine DailyBonusPanel::AppearButtons() {
  co_await Seconds(BUTTONS_APPEAR_DELAY);
  for (const Ref<DailyBonusClaimButton>& button : m_claimButtons) {
    button->AnimateAppearing();
    co_await Seconds(BUTTONS_ANIMATE_DELAY_APPEARING);
  }
}

Routine DailyBonusPanel::HideButtons() {
  m_appearing.Stop();
  SoundInterface::PlaySoundSafe(UISounds::PopupHide, Owner());
  co_await Seconds(BUTTONS_DISAPPEAR_DELAY);
  for (auto button = m_claimButtons.rbegin(); button != m_claimButtons.rend(); ++button) {
    (*button)->AnimateDisappearing();
    co_await Seconds(BUTTONS_ANIMATE_DELAY_DISAPPEARING);
  }
  co_await Tween::Scale(m_panel, 0, PAGE_SHRINK_TIME).Ease(Ease::InBack);
  m_panel->SetActive(false);
}

void DailyBonusPanel::ClaimDailyBonus() {
  if (std::exchange(m_hasTaken, true)) return;
  const std::string skin = m_claimButtons.at(m_availableIndex)->RewardSkin();
  // The day and its creature reach the disk together: a kill between them would give the day again, or lose it.
  const Journal::Step together;
  m_tracker->TrackBonusTaken();
  m_overlay->ShowAward(skin);
  GiveDailyBonus(skin);
  StartRoutine(HideButtons());
}

void DailyBonusPanel::GiveDailyBonus(const std::string& skin) {
  if (const auto caretaker = HomeCaretaker::Instance()) {
    caretaker->SpawnResident(skin, Bind(this, &DailyBonusPanel::FocusOnTargetWhenClosed));
    // The day is kept in the character's file and its creature in the house's: they are saved in the claim's step.
    // In the basket both lie in the character's file, which the basket saves once the egg is in.
    core::GameData::SaveCharacter();
  } else if (Character::Instance()) {
    PutEggInBasket(skin);
  } else {
    // The first run, whose opening waits for this claim.
    OnPanelClose.Clear();
    if (BeginTutorial) OnPanelClose.Add(BeginTutorial);
  }
}

void DailyBonusPanel::PutEggInBasket(const std::string& skin) {
  const Ref<world::PortableItem> egg = m_islandEggPrefab.Instantiate();
  egg->RestoreSkin(skin);
  Character::AddItemToBag(*egg, [egg](Ref<Object> slot, bool isVisible) {
    if (!isVisible) return;
    egg->Owner().SetParent(slot, Keep::Local);
    egg->InitializeInBag();
  });
}

Routine DailyBonusPanel::FocusAfterClosing(Ref<Object> target) {
  co_await Until([this] { return !m_isOpen; });
  core::CameraController::Instance()->FocusOnTarget(target, false, FOCUS_TIME, core::ZoomFactors::Medium, true);
  co_await Seconds(CAMERA_ARRIVAL_TIME);
  m_wasFocusReported = true;
  OnCameraFocusedAward.Raise();
}

void DailyBonusPanel::ClosePanel() {
  if (!m_isOpen) return Owner().Destroy();
  std::exchange(OnPanelClose, {}).Raise();
  m_isOpen = false;
  TransparentOverlay::FadeVeil(*m_blackOverlay, 0, FADE_OUT_TIME);
  StartRoutine(FinishClosing());
}

Routine DailyBonusPanel::FinishClosing() {
  co_await Seconds(FADE_OUT_TIME);
  if (const auto character = Character::Instance()) {
    // Freed during its first arrival, the creature could walk off the ship or be left in mid-air.
    co_await Until([character] { return character->GetComponent<Body>()->IsEnabled(); });
    // The camera's focus on the award holds the creature on until that focus ends.
    character->UnlockMovementStrict<DailyBonusPanel>();
    if (!HomeCaretaker::Instance()) Character::AnimateItemAddToBackpack();
  }
  UIButtonsController::EnableButtons();
  // The routine that raises the event would end with this object.
  if (m_wasFocusReported || OnCameraFocusedAward.IsEmpty()) co_return Owner().Destroy();
  OnCameraFocusedAward.Add(this, [this] { Owner().Destroy(); });
}

}  // namespace home
