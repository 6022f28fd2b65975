/*
 * Takes an egg from its cage to the creature's basket. AssignToCharacter, reached by an accepted
 * tap or called directly, books the egg in the bag and the save, and only then lets it break out.
 * The end of the escape animation starts TryJumpToBag, which parents the egg to its slot and hops
 * it there. Movement and buttons are locked at the start of this chain and given back at its end,
 * in ReachedBaskedAction, so the chain has to run to its end.
 */
#include "world/eggs/island_egg.h"

#include "core/camera/camera_controller.h"
#include "core/foundation/yielder.h"
#include "core/saves/game_data.h"
#include "core/sound/sound_interface.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "presentation/tweens/tween_animator.h"
#include "world/character/character.h"

namespace world {
namespace {

using core::ActionSounds;
using core::SoundInterface;
using core::Yielder;

constexpr float JUMP_DURATION = 1.5f;
constexpr float JUMP_CHARGE_TIME = 0.6f;
constexpr float JUMP_HEIGHT = 3.5f;
constexpr float MIN_CLICK_DISTANCE_CHARACTER = 10;
constexpr float FOCUS_TIME = 0.5f;
/// Shares of the flight: the fall begins a little before the rise ends.
constexpr float RISE_SHARE = 0.6f;
constexpr float FALL_START_SHARE = 0.5f;
constexpr float FALL_SHARE = 0.4f;
constexpr float RESTING_FPS = 24;
constexpr int SHADOW_TAKE_OFF_PRESET = 2;

}  // namespace

void IslandEgg::Describe(Fields<IslandEgg>& fields) {
  fields.Base<EggBase>();
  fields.Optional("unlockedParticles", &IslandEgg::m_unlockedParticles);
  fields.Required("particlesPlayPos", &IslandEgg::m_particlesPlayPos);
  fields.Required("shadowTweenAnimator", &IslandEgg::m_shadowTweenAnimator);
  fields.Optional("onEscape", &IslandEgg::m_onEscape);
}

void IslandEgg::AssignToCharacter() {
  // The event is emptied before it is raised, so accepting the egg again would find no old
  // listeners.
  std::exchange(OnClick, {}).Raise();
  Character::Instance()->LockMovementStrict<IslandEgg>();
  presentation::UIButtonsController::DisableButtons();
  // The rescue is about to be saved as done, so the egg must be in the save before any animation.
  Character::AddItemToBag(*this, [this](Ref<Object> slot, bool isVisible) {
    // Both are needed only later: the slot as the parent for the jump, the flag to decide whether
    // the egg object outlives its landing.
    m_slot = slot;
    m_isVisibleInBag = isVisible;
  });
  core::GameData::SaveCharacter();
  ChangeState(IslandEggState::Transporting);
}

void IslandEgg::WaitForUserClick(Callback onClick) {
  ChangeState(IslandEggState::WaitingForClick);
  OnClick.Add(std::move(onClick));
}

void IslandEgg::ChangeState(IslandEggState state) {
  m_currentState = state;
  if (state == IslandEggState::Transporting) {
    // The rescue goes on from this callback, so another animation started on the egg before the
    // escape ends would replace it.
    m_animations->PlayEscape(Bind(this, &IslandEgg::CompleteRescue));
    ParticleEmitter::PlayOnce(m_unlockedParticles, {.position = m_particlesPlayPos->Position()});
    m_onEscape.Raise();
  } else if (state != IslandEggState::Disabled) {
    // Hostage and WaitingForClick look the same; they differ only in whether taps are answered.
    m_animations->PlayCaged({}, true);
  }
}

void IslandEgg::InitializeInBag() {
  m_shadowTweenAnimator->Owner().SetActive(false);
  PortableItem::InitializeInBag();
  m_animations->SetRotation(Vec3(0));
  m_animations->PlayWalk();
}

// Asked anew at the press and at the click, so a creature that moves beyond 10 units between the
// two no longer gets the egg.
bool IslandEgg::AnswersTaps() const {
  return m_currentState == IslandEggState::WaitingForClick &&
         glm::distance(Character::Instance()->Position(), Owner().Position()) <= MIN_CLICK_DISTANCE_CHARACTER;
}

void IslandEgg::Pressed(const Pointer&) {
  if (AnswersTaps()) m_hold.Take();
}

void IslandEgg::Released(const Pointer&) { m_hold.Release(); }

void IslandEgg::Clicked(const Pointer&) {
  if (AnswersTaps()) AssignToCharacter();
}

Routine IslandEgg::TryJumpToBag() {
  co_await Yielder::EndOfFrame;
  co_await Yielder::EndOfFrame;
  Owner().SetParent(m_slot);
  // All that the creature carries is drawn tipped with it about its feet, which must not shift the egg on its perch.
  const Vec3 feet = Character::Instance()->Position();
  // Turns the egg's offset from the feet back by the camera's rotation. With an unrotated camera
  // the position stays the same.
  Owner().SetPosition(feet + glm::inverse(Camera::Main()->Owner().Rotation()) * (Owner().Position() - feet));
  co_await JumpToTarget(JUMP_DURATION, Vec3(0));
  ReachedBaskedAction();
  if (!m_isVisibleInBag) Owner().Destroy();
}

Routine IslandEgg::JumpToTarget(float time, Vec3 target) {
  // For a jump of 1.5 this gives 0.9 seconds.
  const float flight = time - JUMP_CHARGE_TIME;
  m_animations->SetTargetFPS(EggAnimations::MAX_FPS);
  core::CameraController::Instance()->FocusOnTarget(Owner(), false, ENDLESS, core::ZoomFactors::Medium, false);
  co_await Yielder::Wait(FOCUS_TIME);

  // Size and tilt settle during the charge: these tweens last 0.9 seconds, and the charge wait
  // below is 0.6 * 1.5 = 0.9 as well.
  Tween::Scale(this, 1, flight).Ease(Ease::OutSine);
  Tween::Rotate(m_animations, Vec3(0), flight).Ease(Ease::OutSine);
  // Set before PlayWalk, which uses the scale to time its end; a time of 1.5 slows the animation
  // to two thirds.
  m_animations->SetTimeScale(1 / time);
  m_animations->PlayWalk();
  co_await Yielder::Wait(JUMP_CHARGE_TIME * time);

  SoundInterface::PlaySoundOneShot(ActionSounds::CharacterJump);
  Tween::Rotate(this, Vec3(0), flight);
  Tween::MoveLocalX(this, target.x, flight).Ease(Ease::OutSine);
  Tween::MoveLocalZ(this, target.z, flight).Ease(Ease::OutSine);
  // The tween works in the slot's local space, so the height is divided by the slot's scale: at a
  // scale of 0.5, 3.5 world units become 7 local ones.
  Tween::MoveLocalY(this, target.y + JUMP_HEIGHT / m_slot->WorldScale().y, RISE_SHARE * flight).Ease(Ease::OutQuad);
  m_shadowTweenAnimator->PerformTween(SHADOW_TAKE_OFF_PRESET);
  co_await Yielder::Wait(FALL_START_SHARE * flight);

  // With a flight of 0.9 the rise is set to last 0.54 seconds, while the fall starts at 0.45 and
  // ends at 0.81.
  Tween::MoveLocalY(this, target.y, FALL_SHARE * flight).Ease(Ease::InQuad);
  co_await Yielder::Wait(FALL_SHARE * flight);
}

void IslandEgg::ReachedBaskedAction() {
  m_animations->SetTargetFPS(RESTING_FPS);
  presentation::UIButtonsController::EnableButtons();
  Character::AnimateItemAddToBackpack();
  // Must name the same type as the lock taken in AssignToCharacter.
  Character::Instance()->UnlockMovementStrict<IslandEgg>();
  SoundInterface::PlaySoundOneShot(ActionSounds::CharacterLandsToTheBoat);
}

}  // namespace world
