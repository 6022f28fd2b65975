/*
 * Shows one creature's state on the board and answers clicks on it. SetStateAccordingToData reads
 * the saved data into m_currentState, and Update compares that with m_previousState, the state on
 * screen, and calls ShowState when they differ. ShowState then sets the timer, the sign, the rig
 * and the animation together. While an egg hatches, CountDown runs beside this and moves the slot
 * to Ready by itself. Clicks go by the state on screen.
 */
#include "home/board/hatchery_board_egg.h"

#include "core/foundation/yielder.h"
#include "core/saves/game_data.h"
#include "core/saves/home/resident_data.h"
#include "core/sound/sound_interface.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "presentation/rigs/rig_animation_base_ui.h"
#include "presentation/tweens/tween_animator.h"
#include "presentation/widgets/time_text.h"

namespace home {
namespace {

using core::GameData;
using core::SoundInterface;
using core::UISounds;
using ResidentStatus = core::ResidentData::ResidentStatus;
using enum HatcheryBookSlotState;

// Both animators appear with preset 0, but the timer hides with 1 and the sign with 3.
constexpr int APPEAR_PRESET = 0;
constexpr int TIMER_HIDE_PRESET = 1;
constexpr int SIGN_HIDE_PRESET = 3;
constexpr float PULSE_SCALE = 1.3f;
constexpr float PULSE_UP_TIME = 0.3f;
constexpr float PULSE_DOWN_TIME = 0.15f;

HatcheryBookSlotState StateOf(ResidentStatus status) {
  switch (status) {
    case ResidentStatus::HATCHING:
      return Hatching;
    case ResidentStatus::WAITING_TO_HATCH:
      return Ready;
    case ResidentStatus::BABY:
    case ResidentStatus::GROWN:
      return Completed;
    // A status without a case of its own shows as a locked egg.
    default:
      return Locked;
  }
}

}  // namespace

void HatcheryBoardEgg::Describe(Fields<HatcheryBoardEgg>& fields) {
  fields.Required("skinName", &HatcheryBoardEgg::m_skinName);
  fields.Required("eggRigData", &HatcheryBoardEgg::m_eggRigData);
  fields.Required("eggRig", &HatcheryBoardEgg::m_eggRig);
  fields.Required("babyRig", &HatcheryBoardEgg::m_babyRig);
  fields.Optional("lockedIdleNoBasket", &HatcheryBoardEgg::m_lockedIdleNoBasket);
  fields.Optional("unlockedIdleNoBasket", &HatcheryBoardEgg::m_unlockedIdleNoBasket);
  fields.Optional("happyHatched", &HatcheryBoardEgg::m_happyHatched);
  fields.Optional("babyIdle", &HatcheryBoardEgg::m_babyIdle);
  fields.Required("timeText", &HatcheryBoardEgg::m_timeText);
  fields.Required("exclamationSignTween", &HatcheryBoardEgg::m_exclamationSignTween);
  fields.Required("timerTween", &HatcheryBoardEgg::m_timerTween);
  fields.Required("clickParticles", &HatcheryBoardEgg::m_clickParticles);
  fields.Optional("accentColor", &HatcheryBoardEgg::m_accentColor);
}

void HatcheryBoardEgg::Started() {
  // Kept as the size that Pulse grows from and returns to.
  m_initScale = Owner().LocalScale();
  m_clickParticles->colors = {m_accentColor};
  SetStateAccordingToData();
}

void HatcheryBoardEgg::Disabled() {
  // None differs from each state the data can give, so the first Update after the slot is enabled
  // again shows everything anew. Clearing the timer flag lets ShowTimer start a new countdown
  // then.
  m_previousState = None;
  m_isTimerEnabled = false;
  // Directly, since no preset plays on an inactive object.
  if (!m_timerTween) return;
  m_timerTween->CancelTween();
  m_timerTween->Owner().SetLocalScale(0);
}

void HatcheryBoardEgg::SetStateAccordingToData() {
  m_eggRigData->SetSkin(m_skinName);
  m_residentData = GameData::GetResidentData(m_skinName);
  // An egg that is being carried comes before whatever status its resident data holds.
  m_currentState = GameData::GetCarryingEggData(m_skinName) ? Carrying : StateOf(m_residentData->Status());
}

void HatcheryBoardEgg::Update() {
  if (m_currentState == m_previousState) return;
  m_previousState = m_currentState;
  ShowState();
}

void HatcheryBoardEgg::ShowState() {
  ShowTimer(m_currentState == Hatching);
  ShowSign(m_currentState == Ready);
  // The skeleton is changed first, because the animations below are played on it.
  m_eggRigData->ChangeSkeletonData(m_currentState == Completed ? *m_babyRig : *m_eggRig, m_skinName);
  if (m_currentState == Completed) {
    PlayOneShot(m_happyHatched, m_babyIdle, false);
  } else if (m_currentState == Locked) {
    PlayAnimation(m_lockedIdleNoBasket, false);
  } else {
    PlayAnimation(m_unlockedIdleNoBasket, true);
  }
}

void HatcheryBoardEgg::ShowTimer(bool isOn) {
  // Without this check each change of state would play a hide preset again, even on a timer that
  // is already hidden.
  if (isOn == m_isTimerEnabled) return;
  m_isTimerEnabled = isOn;
  m_timerTween->PerformTween(isOn ? APPEAR_PRESET : TIMER_HIDE_PRESET);
  if (isOn) StartRoutine(CountDown());
}

void HatcheryBoardEgg::ShowSign(bool isOn) {
  if (isOn == m_isSignEnabled) return;
  m_isSignEnabled = isOn;
  m_exclamationSignTween->PerformTween(isOn ? APPEAR_PRESET : SIGN_HIDE_PRESET);
}

Routine HatcheryBoardEgg::CountDown() {
  // With 3 seconds left it shows the times for 2, 1 and 0, one second each. With none left the
  // loop is skipped and the egg is ready at once.
  for (int left = m_residentData->SecondsRemaining(); left > 0; --left) {
    m_timeText->text = presentation::GetTimeString(left - 1);
    co_await core::Yielder::Wait(1);
  }
  // The status goes into the resident data as well, so a later SetStateAccordingToData doesn't
  // bring the timer back. The next Update swaps the timer for the sign.
  m_residentData->SetStatus(ResidentStatus::WAITING_TO_HATCH);
  m_currentState = Ready;
}

void HatcheryBoardEgg::Clicked(const Pointer&) {
  // Tests the state on screen, since m_currentState may be ahead of it until the next Update.
  // Before anything is shown it is None, and the click does nothing.
  if (m_previousState == Locked) {
    PlayAnimation(m_lockedIdleNoBasket, false);
    SoundInterface::PlaySoundOneShot(UISounds::ClickLockedEgg);
  } else if (m_previousState == Completed) {
    PlayClickParticles();
    PlayOneShot(m_happyHatched, m_babyIdle, true);
    SoundInterface::PlayRandomWuffetVoice();
  } else if (m_previousState != None) {
    Pulse();
  }
}

void HatcheryBoardEgg::Pulse() {
  // A quick second click drops the running scale. Both steps work from m_initScale and not from
  // the current size, so repeated clicks never add up: a slot of scale 1 goes to 1.3 and back to
  // 1.
  Tween::Cancel(this);
  SoundInterface::PlaySoundOneShot(UISounds::ClickUnlockedEggUp);
  Tween::Scale(this, m_initScale * PULSE_SCALE, PULSE_UP_TIME).Ease(Ease::OutBack).Then(this, [this] {
    SoundInterface::PlaySoundOneShot(UISounds::ClickUnlockedEggDown);
    Tween::Scale(this, m_initScale, PULSE_DOWN_TIME)
        .Ease(Ease::InCubic)
        .Then(this, &HatcheryBoardEgg::PlayClickParticles);
  });
}

void HatcheryBoardEgg::PlayClickParticles() {
  m_clickParticles->Play();
  SoundInterface::PlaySoundOneShot(UISounds::ClickUnlockedEggParticles);
}

void HatcheryBoardEgg::PlayAnimation(std::string_view name, bool loop) {
  m_eggRigData->PlayAnimationSimple(name, loop);
}

void HatcheryBoardEgg::PlayOneShot(std::string_view name, std::string_view loopName, bool checkIfPlaying, float delay) {
  m_eggRigData->PlayAnimationOneShot(name, loopName, checkIfPlaying, delay);
}

}  // namespace home
