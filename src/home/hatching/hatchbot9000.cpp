/*
 * Runs the robot as a state machine, in which entering a state starts its sound and animation and
 * the end of a one-shot leads to the next step. A fetching robot powers up, drives out, takes the
 * egg, drives back and incubates; a resumed one starts at incubating. The timer display or the
 * speed-up popup then ends the wait, a tap opens the doors, further taps crack the egg, and the
 * robot disappears. SetBotData has to come before RetrieveEgg or ResumeHatching, which use the
 * path and the resident's record.
 */
#include "home/hatching/hatchbot9000.h"

#include "core/camera/camera_controller.h"
#include "core/foundation/yielder.h"
#include "core/saves/game_data.h"
#include "core/sound/sound_interface.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/storage/journal.h"
#include "home/babies/baby_wuffet.h"
#include "home/hatching/hatch_bot9000_animations.h"
#include "home/hatching/hatch_bot9000_egg.h"
#include "home/hatching/hatchbot9000_timer_display.h"
#include "home/hatching/popup_speed_up_hatch.h"
#include "home/houses/home_caretaker.h"
#include "home/houses/home_rendezvous.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "world/character/character.h"
#include "world/character/character_animations.h"

namespace home {

using core::ActionSounds;
using core::SoundInterface;
using core::Yielder;
using presentation::UIButtonsController;
using world::Character;
using enum HatchbotState;

namespace {

/// A point of the path this near counts as reached.
constexpr float MIN_DIST_ERROR_SQR = 0.2f;
/// For the whole path, however long.
constexpr float TIME_TO_REACH_DESTINATION = 3;
constexpr float POWER_ON_DELAY = 2;
constexpr float READY_JINGLE_LENGTH = 1.168f;
constexpr float READY_SOUND_RANGE = 25;

}  // namespace

void Hatchbot9000::Describe(Fields<Hatchbot9000>& fields) {
  fields.Required("eggPrefab", &Hatchbot9000::m_eggPrefab);
  fields.Required("popupPrefab", &Hatchbot9000::m_popupPrefab);
  fields.Optional("readyParticles", &Hatchbot9000::m_readyParticles);
  fields.Optional("hintTarget", &Hatchbot9000::m_hintTarget);
}

void Hatchbot9000::Created() {
  m_animations = GetComponentInChildren<HatchBot9000Animations>();
  m_timerDisplay = GetComponentInChildren<Hatchbot9000TimerDisplay>();
  OnHatchComplete.Add(this, &Hatchbot9000::Disappear);
  // Both events are static, so each robot hears them, even the one whose egg is hatching;
  // BeginHatching gives that one its taps back.
  HatchBot9000Egg::OnInteractionStarted.Add(this, [this] { CanClick = false; });
  BabyWuffet::OnInteractionEnded.Add(this, [this] { CanClick = true; });
}

void Hatchbot9000::Update() {
  if (m_currentState == GoingToCollectEgg || m_currentState == GoingBackToDock) Drive();
  // Read again after driving, because Drive may just have reached the dock and begun the
  // incubation.
  if (m_currentState == Incubating) m_timerDisplay->UpdateTimer();
}

void Hatchbot9000::SetRandezvous(Ref<HomeRendezvous> rendezvous) {
  if (rendezvous) m_rendezvous = rendezvous;
}

void Hatchbot9000::SetBotData(std::shared_ptr<core::ResidentData> data, std::vector<Vec3> path, bool arriveInstantly) {
  m_currentResidentData = std::move(data);
  m_currentPath = std::move(path);
  // With a path of 4 points the index starts at 3. A robot already standing there reaches that
  // point in its first driving frame and then counts as arrived.
  m_currentPathIndex = arriveInstantly ? static_cast<int>(m_currentPath.size()) - 1 : 0;
}

void Hatchbot9000::ResumeHatching() {
  CreateIncubatorEgg();
  BeginIncubating();
}

void Hatchbot9000::RetrieveEgg() {
  float length = 0;
  for (std::size_t i = 1; i < m_currentPath.size(); ++i)
    length += glm::distance(m_currentPath[i - 1], m_currentPath[i]);
  // One speed serves the whole trip: a path 12 units long gives 4 units a second, both out and
  // back.
  m_moveSpeed = length / TIME_TO_REACH_DESTINATION;
  PowerUp();
  Character::Instance()->WaitForHatchbot(*this, OnPickup);
}

void Hatchbot9000::ChangeBotState(HatchbotState state, Callback callback) {
  // Asking for the current state again drops the callback too. A new robot's state is
  // Disappearing, so its first change has to be to something else.
  if (std::exchange(m_currentState, state) != state) SetStateActions(std::move(callback));
}

// Only the one-shot states use the callback. The driving and looping states drop it, since they
// have no end of their own to report.
void Hatchbot9000::SetStateActions(Callback callback) {
  const auto playOnce = [&](ActionSounds sound, HatchBotAnimations animation) {
    SoundInterface::PlaySoundInterrupt(sound, Owner());
    m_animations->PlayAnimationOneShot(animation, std::move(callback));
  };
  switch (m_currentState) {
    case Disappearing:
      return playOnce(ActionSounds::RobotTurnOff, HatchBotAnimations::Disappear);
    case PoweringUp:
      return playOnce(ActionSounds::RobotTurnOn, HatchBotAnimations::PowerOn);
    case GoingToCollectEgg:
    case GoingBackToDock:
      return SetNextPathPosition();
    case CollectingEgg:
      return playOnce(ActionSounds::RobotCollectEgg, HatchBotAnimations::CollectEgg);
    case Incubating:
      return m_animations->PlayAnimationLoop(HatchBotAnimations::IncubationInProgress);
    case IncubationComplete:
      return AnnounceReadyEgg();
    case OpeningDoors:
      // A tap during the jingle finds LoopReadySound still waiting; unless it is stopped here, the
      // loop would start over the opening doors.
      m_readySound.Stop();
      if (m_currentReadyParticles) m_currentReadyParticles->Stop();
      m_hint.Remove();
      return playOnce(ActionSounds::RobotOpenDoors, HatchBotAnimations::OpenDoors);
    case Hatching:
      HomeCaretaker::DisableHomeInteraction();
      return m_animations->PlayAnimationLoop(HatchBotAnimations::OpenDoorsIdle);
  }
}

void Hatchbot9000::AnnounceReadyEgg() {
  SoundInterface::PlaySoundInterrupt(ActionSounds::RobotIncubationComplete_short, Owner());
  m_readySound = StartRoutine(LoopReadySound());
  m_animations->PlayAnimationLoop(HatchBotAnimations::IncubationComplete);
  m_currentReadyParticles = ParticleEmitter::PlayOnce(m_readyParticles, {.parent = Owner()});
  m_hint.Show(Owner(), m_hintTarget);
}

Routine Hatchbot9000::LoopReadySound() {
  // Waits out the short jingle, which the interrupting loop would otherwise cut off.
  co_await Yielder::Wait(READY_JINGLE_LENGTH);
  SoundInterface::PlaySoundInterrupt(ActionSounds::RobotIncubationComplete_loop, Owner(), 1, true);
  if (const auto sounds = SoundInterface::Instance()) sounds->OverrideMaxDistanceForSource(Owner(), READY_SOUND_RANGE);
}

Routine Hatchbot9000::PowerOnSequence() {
  co_await Yielder::Wait(POWER_ON_DELAY);
  ChangeBotState(PoweringUp, Bind(this, &Hatchbot9000::GoToCollect));
}

void Hatchbot9000::GoToCollect() {
  ChangeBotState(GoingToCollectEgg);
  OnTargetReached.Clear();
  // Each leg replaces the listener of the one before, or arriving at the dock would collect the
  // egg again.
  OnTargetReached.Add(this, &Hatchbot9000::CollectEgg);
}

void Hatchbot9000::Drive() {
  Owner().SetPosition(MoveTowards(Owner().Position(), m_targetPosition, m_moveSpeed * Time::Delta()));
  // A squared distance of 0.2 is about 0.45 units, so the robot turns towards the next point
  // slightly before it reaches this one.
  if (SquaredLength(m_targetPosition - Owner().Position()) < MIN_DIST_ERROR_SQR) SetNextPathPosition();
}

void Hatchbot9000::SetNextPathPosition() {
  const bool isOutward = m_currentState == GoingToCollectEgg;
  const int step = isOutward ? 1 : -1;
  if (m_currentPathIndex < 0 || m_currentPathIndex >= std::ssize(m_currentPath)) {
    // Steps back into the path, ready for the opposite direction. With 3 points the way out ends
    // at index 3, which becomes 2, so the return starts from the point where the robot stands; the
    // return ends at -1, which becomes 0.
    m_currentPathIndex -= step;
    return OnTargetReached.Raise();
  }
  m_targetPosition = m_currentPath[m_currentPathIndex];
  m_currentPathIndex += step;
  // The target has to be set first, as the heading is measured from the robot to it.
  m_animations->PlayMoveAnimation(GetMoveDirectionAngle());
}

float Hatchbot9000::GetMoveDirectionAngle() const {
  return world::CharacterAnimations::GetTowardsAngle(m_targetPosition - Owner().Position());
}

void Hatchbot9000::CreateIncubatorEgg() {
  m_currentEgg = m_eggPrefab.Instantiate(GetComponentInChildren<Hatchbot9000EggSlot>()->Owner());
  m_currentEgg->SetSkin(m_currentResidentData->skin);
  m_currentEgg->InitializeInBot();
}

void Hatchbot9000::CollectEgg() {
  // The state changes first, which stops Update from driving while the egg is taken; the return
  // waits for the animation's end.
  ChangeBotState(CollectingEgg, Bind(this, &Hatchbot9000::GoBackToDockStation));
  CreateIncubatorEgg();
  {
    // The house takes the creature as the basket gives up its egg: an end between the two would leave it in both.
    const Journal::Step together;
    OnTakingEgg.Raise();
    Character::RemoveItemFromBag(core::GameData::GetCarryingEggData(m_currentResidentData->skin));
  }
  // Raised after the journal step has closed, so whatever the listeners do stays out of it.
  OnPickup.Raise();
}

void Hatchbot9000::GoBackToDockStation() {
  ChangeBotState(GoingBackToDock);
  UIButtonsController::EnableButtons();
  OnTargetReached.Clear();
  OnTargetReached.Add(this, &Hatchbot9000::BeginIncubating);
}

void Hatchbot9000::BeginIncubating() {
  // The order matters. Listeners to OnIncubationStarted may write the start time that the timer
  // reads next, and with under a second left the timer calls FinishIncubating at once, which works
  // only if the state is already Incubating.
  ChangeBotState(Incubating);
  OnIncubationStarted.Raise();
  m_timerDisplay->Initialize(*m_currentResidentData, Bind(this, &Hatchbot9000::FinishIncubating));
}

void Hatchbot9000::FinishIncubating() {
  // A popup that closes late must not shut doors that have been opened since.
  if (m_currentState != Incubating && m_currentState != IncubationComplete) return;
  // If the egg was ready already, this changes nothing, but the event below is still raised again.
  ChangeBotState(IncubationComplete);
  OnIncubationFinished.Raise();
}

// Taps while the robot powers up, drives, collects, opens its doors or disappears match no case
// and are ignored.
void Hatchbot9000::Clicked(const Pointer& pointer) {
  if (!CanClick) return;
  if (m_currentState == Incubating) return OpenPopup();
  if (m_currentState == IncubationComplete) return OpenDoors();
  if (m_currentState == Hatching) m_currentEgg->TryHatch(pointer.hit.worldPoint);
}

void Hatchbot9000::OpenPopup() {
  if (m_popup) return;
  Character::Instance()->LockMovementStrict<Hatchbot9000>();
  UIButtonsController::DisableButtons();
  m_popup = m_popupPrefab.Instantiate();
  m_popup->Initialize(m_currentResidentData, m_homeType, Bind(this, &Hatchbot9000::OnPopupClosed));
}

void Hatchbot9000::OnPopupClosed() {
  Character::Instance()->UnlockMovementStrict<Hatchbot9000>();
  // A paid video has changed the record, so the countdown is worked out afresh. If nothing is left
  // to count, this raises OnHatched and so finishes the incubation.
  m_timerDisplay->DataChangedUpdateValues(*m_currentResidentData);
  if (!m_popup) return;
  // The reference is emptied as the popup goes, so that the next tap can open a new one.
  std::exchange(m_popup, nullptr)->Owner().Destroy();
  UIButtonsController::EnableButtons();
}

void Hatchbot9000::OpenDoors() {
  UIButtonsController::DisableButtons();
  ChangeBotState(OpeningDoors, Bind(this, &Hatchbot9000::BeginHatching));
  // Already now, or a second robot tapped while these doors open would take the camera and leave neither tappable.
  HatchBot9000Egg::OnInteractionStarted.Raise();
  // The baby releases it once it has grown.
  Character::Instance()->LockMovementStrict<BabyWuffet>();
  if (m_rendezvous) Character::Instance()->GoToPosition(m_rendezvous->Owner().Position());
  core::CameraController::Instance()->FocusOnTarget(Owner(), false, ENDLESS, core::ZoomFactors::Close, false);
}

void Hatchbot9000::BeginHatching() {
  ChangeBotState(Hatching);
  m_currentEgg->BeginHatching(Bind(this, [this] { OnHatchComplete.Raise(); }));
  // Has to come last: the egg's BeginHatching raises OnInteractionStarted, which has just turned
  // this robot's taps off as well.
  CanClick = true;
}

void Hatchbot9000::Disappear() {
  // It lingers in front of the newborn, and must not take the taps meant for that.
  GetComponent<Collider>()->SetEnabled(false);
  // The robot stays until the animation ends and is destroyed by its callback.
  ChangeBotState(Disappearing, Bind(this, &Hatchbot9000::DestroyBot));
}

}  // namespace home
