/*
 * Drives the player's creature as a state machine: Update runs the handler for the current state,
 * and taps, pushes and scripted walks steer it by setting m_currentState and m_targetPosition. A
 * tap becomes a target and a pace, and then each walking frame takes a step and raises
 * OnCharacterMoved until arrival or an obstacle ends the walk. Plain locks, typed locks and
 * counted holds all block taps through m_isInputLocked, and Free runs only once none of the three
 * remains. The static bag, skin and throwable calls forward to the one instance.
 */
#include "world/character/character.h"

#include "core/camera/camera_controller.h"
#include "core/foundation/config.h"
#include "core/foundation/yielder.h"
#include "core/input/input_manager.h"
#include "core/sound/sound_interface.h"
#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "world/bag/items_bag.h"
#include "world/character/character_animations.h"
#include "world/character/character_path.h"
#include "world/throwing/bomb.h"
#include "world/throwing/projectile.h"

namespace world {
namespace {

using core::CameraController;
using core::Config;
using core::InputManager;
using core::SoundInterface;
using enum CharacterState;

/// How near counts as there.
constexpr float ERR = 0.02f;
/// A shorter step means that the way is blocked.
constexpr float MIN_SQUARED_STEP = 0.001f;
constexpr float HIGHEST_PUSH_PITCH = 1.05f;

// One tap walks, two run, and three or more run fast.
constexpr int RUN_TAPS = 2;
constexpr int FAST_RUN_TAPS = 3;

void TellCamera(bool isIdle) {
  if (const auto camera = CameraController::Instance()) camera->SetCameraState(isIdle);
}

bool IsFingerDown() { return InputManager::Instance() && InputManager::Instance()->HasInput(); }

Routine CallAfter(float seconds, Callback callback) {
  co_await core::Yielder::Wait(seconds);
  if (callback) callback();
}

}  // namespace

void Character::Describe(Fields<Character>& fields) {
  fields.Required("targetMarkerPrefab", &Character::m_targetMarkerPrefab);
  fields.Optional("pathMaterial", &Character::m_pathMaterial);
  fields.Required("projectilePrefab", &Character::m_projectilePrefab);
  fields.Required("bombPrefab", &Character::m_bombPrefab);
  fields.Optional("eatParticlesPrefab", &Character::m_eatParticlesPrefab);
  fields.Required("itemsBag", &Character::m_itemsBag);
  fields.Required("characterAnimations", &Character::m_characterAnimations);
}

void Character::Created() {
  Singleton::Created();
  // A duplicate stops here, before it becomes the current creature or gets a path.
  if (!IsInstance()) return;
  SetCurrent(*this, *this);
  m_characterPath = Owner().AddComponent<CharacterPath>();
  m_characterPath->Initialize(m_targetMarkerPrefab, m_pathMaterial);
}

void Character::Started() {
  OnCharacterStopped.Add(this, [] { TellCamera(true); });
  OnCharacterMoved.Add(this, [] { TellCamera(false); });
  m_characterAnimations->AddInitialAnimationStateEvents();
  m_characterAnimations->PlayIdle();
  m_moveSpeed = Config::WUFFET_WALK_SPEED;
  m_travel.Spawn();
}

// States without a case, such as STATE_LOCKED and STATE_ATTACK, do nothing here, so another call
// has to move the creature out of them. A freed creature spends one update in
// STATE_UNLOCKING_MOVEMENT and reads taps from the next.
void Character::Update() {
  switch (m_currentState) {
    case STATE_IDLE:
      return WaitForInput();
    case STATE_WALK:
      return Walk();
    case STATE_PUSHED:
      return BePushed();
    case STATE_UNLOCKING_MOVEMENT:
      return SetToIdle();
    case STATE_GETTING_TO_POSITION:
      return GetToPosition();
    default:
      return;
  }
}

void Character::LockMovement() {
  if (!m_lockedType.empty()) {
    Log::Warning("Tried to simply lock movement while it is already locked by {}", m_lockedType);
    return;
  }
  // Recorded even if the creature is still already. After Hold, LockMovement and LetGo, it is this
  // flag that keeps it locked.
  m_isPlainLocked = true;
  if (m_currentState == STATE_LOCKED || m_currentState == STATE_GETTING_TO_POSITION) return;
  Stop();
}

// Has no effect during GoToPosition, so the caller must release after arrival. While a hold
// remains only the flag drops, and the last LetGo frees the creature.
void Character::UnlockMovement() {
  if (!m_lockedType.empty() || m_currentState == STATE_GETTING_TO_POSITION) return;
  m_isPlainLocked = false;
  if (m_holds == 0) Free();
}

void Character::Hold() {
  ++m_holds;
  // A lock, a scripted walk or a jump holds it still already.
  if (!m_isInputLocked) Stop();
}

void Character::LetGo() {
  // Two holds count down 2, 1, 0, and only the step to 0 can free the creature.
  if (--m_holds > 0 || m_isPlainLocked || !m_lockedType.empty()) return;
  Free();
}

void Character::Stop() {
  m_isInputLocked = true;
  m_characterPath->DestroyJourneyDisplay();
  m_currentState = STATE_LOCKED;
  m_characterAnimations->PlayIdle();
}

void Character::Free() {
  // A RunTo under way keeps its state, so releasing it does not halt the run but lets taps steer
  // it.
  if (m_currentState != STATE_WALK) m_currentState = STATE_UNLOCKING_MOVEMENT;
  m_isInputLocked = false;
}

void Character::LockFor(const std::string& owner) {
  if (!m_lockedType.empty()) {
    Log::Warning("Tried to strictly lock movement by {} while it is already locked by {}", owner, m_lockedType);
    return;
  }
  // The lock comes before the name, because LockMovement refuses once m_lockedType is set.
  LockMovement();
  m_lockedType = owner;
}

void Character::UnlockFor(const std::string& owner) {
  if (m_lockedType != owner) return;
  // The name goes first, or UnlockMovement would refuse. That call also drops a plain lock taken
  // before the typed one.
  m_lockedType.clear();
  UnlockMovement();
}

// Leaves m_isInputLocked as it is, which is how a scripted walk can end in STATE_IDLE and still
// ignore taps.
void Character::SetToIdle() {
  if (const auto input = InputManager::Instance()) input->ResetDoubleTapTimer();
  m_characterPath->DestroyJourneyDisplay();
  m_currentTapCount = 0;
  m_currentState = STATE_IDLE;
  m_characterAnimations->PlayIdle();
  m_moveSpeed = Config::WUFFET_WALK_SPEED;
}

void Character::WaitForInput() {
  const auto input = InputManager::Instance();
  // A throw has first claim on a new tap, and a tap that throws starts no walk.
  if (m_isInputLocked || !input || !input->HasNewInput || m_thrower.TryThrow()) return;
  CheckInput();
  // A walk sets off at walking pace, however many taps came before it.
  m_moveSpeed = Config::WUFFET_WALK_SPEED;
  // CheckInput may have started a run, so the walk animation is put back. If the finger stays
  // down, Walk calls CheckInput again on the next frame and the counted taps bring the run back.
  m_characterAnimations->PlayWalk(Heading());
  m_characterPath->CreateNewJourneyDisplay(m_targetPosition);
}

// Needs an InputManager; both callers have made sure of one.
void Character::CheckInput() {
  InputManager& input = *InputManager::Instance();
  // During RunTo the input is locked, so a finger on the screen cannot move the target.
  if (!m_isInputLocked) {
    m_targetPosition = input.GetInputPositionOnGroundLayer(false);
    m_characterPath->UpdateDestination(Vec3(0));
  }
  // With three taps counted, a later reading of one still gives 3, and the fast run goes on.
  m_currentTapCount = std::max(m_currentTapCount, input.TapCount());
  WalkAtPace(m_currentTapCount);
}

// Runs each frame while the finger steers, which relies on PlayWalk and PlayRun not restarting an
// animation that is already playing.
void Character::WalkAtPace(int tapCount) {
  if (tapCount >= RUN_TAPS) {
    const bool isFast = tapCount >= FAST_RUN_TAPS;
    m_moveSpeed = isFast ? Config::WUFFET_RUNFAST_SPEED : Config::WUFFET_RUN_SPEED;
    m_lastUsedPitch = isFast ? Config::WUFFET_RUNFAST_AUDIO_PITCH : Config::WUFFET_RUN_AUDIO_PITCH;
    m_characterAnimations->PlayRun(Heading(), isFast);
  } else {
    m_moveSpeed = Config::WUFFET_WALK_SPEED;
    m_lastUsedPitch = Config::WUFFET_WALK_AUDIO_PITCH;
    m_characterAnimations->PlayWalk(Heading());
  }
  m_currentState = STATE_WALK;
}

void Character::Walk() {
  const bool isSteering = IsFingerDown();
  if (isSteering) {
    if (!m_isInputLocked && InputManager::Instance()->HasNewInput && m_thrower.TryThrow()) return;
    CheckInput();
  }
  // Arrival does not count while the finger is down, since the target still follows it.
  if (!isSteering && glm::distance(Position(), m_targetPosition) <= ERR) {
    SetToIdle();
    // Closes the last gap of at most 0.02 before listeners hear of the stop.
    Owner().SetPosition(m_targetPosition);
    OnCharacterStopped.Raise();
    return;
  }
  Step();
  m_characterPath->UpdatePathEndpoints(m_targetPosition);
  OnCharacterMoved.Raise();
  // A listener to OnCharacterMoved may have locked or redirected the creature, and going idle here
  // would undo that.
  if (IsWalking()) StopIfBlocked();
}

void Character::Step() {
  SoundInterface::PlayFootStepByIsland(m_lastUsedPitch, Owner());
  // Must be stored before the move, as StopIfBlocked measures the step from it.
  m_lastMovePos = Position();
  Owner().SetPosition(m_slider.Step(Owner(), m_targetPosition, m_moveSpeed * Time::Delta()));
}

void Character::StopIfBlocked() {
  // The limit is a squared length, so 0.001 means a step of about 0.032. A finger held down keeps
  // the walk alive even against an obstacle.
  if (IsFingerDown() || SquaredLength(Position() - m_lastMovePos) > MIN_SQUARED_STEP) return;
  // Idle comes first, or it would cancel a scripted walk that a listener starts.
  SetToIdle();
  OnCharacterStopped.Raise();
}

void Character::GoToPosition(Vec3 target) {
  m_targetPosition = target;
  m_currentState = STATE_GETTING_TO_POSITION;
  // The plain lock keeps a LetGo on the way from freeing the creature before its caller does.
  m_isInputLocked = m_isPlainLocked = true;
  m_moveSpeed = Config::WUFFET_RUN_SPEED;
  m_characterAnimations->PlayRun(Heading(), true);
  m_characterPath->UpdateDestination(target);
  SoundInterface::PlayFootStepByIsland(Config::WUFFET_RUN_AUDIO_PITCH, Owner());
}

void Character::GetToPosition() {
  if (SquaredLength(m_targetPosition - Position()) > ERR) {
    Owner().SetPosition(MoveTowards(Position(), m_targetPosition, m_moveSpeed * Time::Delta()));
    m_characterPath->UpdatePathEndpoints(m_targetPosition);
    OnCharacterMoved.Raise();
    return;
  }
  // Must precede the events, because UnlockMovement is ignored in STATE_GETTING_TO_POSITION and a
  // listener may want to release the lock at once.
  SetToIdle();
  Owner().SetPosition(m_targetPosition);
  OnCharacterInPosition.Raise();
  OnCharacterStopped.Raise();
}

void Character::RunTo(Vec3 target) {
  m_targetPosition = target;
  m_isInputLocked = m_isPlainLocked = true;
  // Starts at the highest pace, so a finger on the screen, which makes Walk call CheckInput,
  // cannot slow the run.
  m_currentTapCount = FAST_RUN_TAPS;
  WalkAtPace(m_currentTapCount);
}

void Character::JumpTo(Vec3 fromPos, Vec3 targetPos, Callback onTargetReached) {
  StartRoutine(m_travel.Jump(fromPos, targetPos, std::move(onTargetReached)));
}

void Character::GetPushed(Vec3 dir, float strength) {
  // The push bends towards where the creature was going: heading (1, 0, 0) and dir (0, 0, 1) give
  // about (0.71, 0, 0.71). Heading is worked out from m_targetPosition, so it must be read before
  // that changes below.
  const Vec3 push = Normalized(Heading() + dir);
  m_characterPath->DestroyJourneyDisplay();
  SoundInterface::PlaySoundOneShot(core::ActionSounds::EnemyHitCharacter, Owner().Child(0),
                                   Random::Game().Range(1.0f, HIGHEST_PUSH_PITCH));
  m_targetPosition = Position() + push * strength;
  // Faces against the push, towards where it came from.
  m_characterAnimations->PlayPush(-push);
  m_currentState = STATE_PUSHED;
}

void Character::BePushed() {
  // Arrival goes through UnlockMovement and so drops a plain lock too, whereas an obstacle sends
  // the creature straight to idle.
  if (glm::distance(Position(), m_targetPosition) <= ERR) return UnlockMovement();
  Step();
  StopIfBlocked();
}

void Character::WaitForHatchbot(Component& awaitedHatchbot, Event<>& onPickup) {
  LockMovement();
  m_awaitedHatchbot = awaitedHatchbot;
  // A bare pointer, so the event must live as long as the awaited robot does.
  m_awaitedPickup = &onPickup;
  onPickup.Add(this, &Character::HatchbotPickedUp);
}

void Character::HatchbotPickedUp() {
  presentation::UIButtonsController::EnableButtons();
  if (const auto camera = CameraController::Instance()) camera->TryStopFocusing(true);
  Event<>* const pickup = std::exchange(m_awaitedPickup, nullptr);
  // The pointer is used only if the robot still exists, since its event goes with it.
  if (std::exchange(m_awaitedHatchbot, nullptr)) pickup->Remove(this, &Character::HatchbotPickedUp);
  UnlockMovement();
}

void Character::EatFruit() {
  m_characterAnimations->PlayEat(Heading());
  ParticleEmitter::PlayOnce(m_eatParticlesPrefab, {.parent = Owner(), .position = Position() + UP});
}

Ref<Collider> Character::GetCollider() const { return GetComponent<Collider>(); }

const Rig& Character::GetSkeletonData() const { return m_characterAnimations->SkeletonData(); }

std::shared_ptr<Skin> Character::GetCurrentSkin() const { return m_characterAnimations->CurrentSkin(); }

void Character::AddItemToBag(PortableItem& item, const ItemParentCallback& itemParentCallback) {
  if (!Instance()) return;
  Instance()->m_itemsBag->ShowBag();
  Instance()->m_itemsBag->AddItem(item, itemParentCallback);
}

// The item goes into the bag at once, while onCatch waits for the length of the cool animation.
// Without a creature onCatch is not called at all.
void Character::CatchItemToBag(Callback onCatch, PortableItem& item, const ItemParentCallback& itemParentCallback) {
  if (!Instance()) return;
  const float duration = Instance()->m_characterAnimations->PlayCool();
  AddItemToBag(item, itemParentCallback);
  Instance()->StartRoutine(CallAfter(duration, std::move(onCatch)));
}

void Character::AnimateItemAddToBackpack() {
  if (Instance()) Instance()->m_itemsBag->AnimateItemAdding();
}

void Character::RemoveItemFromBag(const PortableRecord& item) {
  if (Instance()) Instance()->m_itemsBag->RemoveItemFromBag(item);
}

void Character::RemoveItemFromBag(const PortableRecord& item, Vec3& originPos) {
  if (Instance()) Instance()->m_itemsBag->RemoveItemFromBag(item, originPos);
}

void Character::SetSkin(std::shared_ptr<Skin> skin) {
  if (Instance()) Instance()->m_characterAnimations->SetSkin(std::move(skin));
}

void Character::SetThrowable(Picture targetSprite) {
  if (Instance()) Instance()->m_thrower.currentProjectileSprite = std::move(targetSprite);
}

}  // namespace world
