/*
 * Takes the caged egg through its release: Unlock frees it and sends the creature to the meeting
 * point, the creature's stop asks the bag for a place, and the bag's callback starts the jump.
 * JumpToBag moves the egg under its new parent, and JumpTo animates the arc there. The callback
 * given to Unlock is held until the jump is over.
 */
#include "tutorial/tutorial_egg_bailout_egg.h"

#include "core/foundation/yielder.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "core/sound/sound_interface.h"
#include "engine/tween/tween.h"
#include "presentation/hints/ui_hint.h"
#include "tutorial/tutorial_character.h"

namespace tutorial {

using core::Yielder;

void TutorialEggBailoutEgg::Describe(Fields<TutorialEggBailoutEgg>& fields) {
  fields.Base<world::EggBase>();
  fields.Required("randezvous", &TutorialEggBailoutEgg::randezvous);
  fields.Optional("unlockedParticles", &TutorialEggBailoutEgg::unlockedParticles);
  fields.Optional("UIHintLocation", &TutorialEggBailoutEgg::m_UIHintLocation);
}

void TutorialEggBailoutEgg::Initialize(TutorialCharacter& character) {
  m_transform = Owner();
  // Saved before the egg is shrunk to nothing, as SetToWaiting grows it back to this scale.
  m_startScale = Owner().LocalScale();
  Owner().SetLocalScale(0);
  targetChar = character;
  m_UIHintPrefab = Template<presentation::UIHint>::Find(m_UIHintLocation);
  m_state = State::DISABLED;
}

void TutorialEggBailoutEgg::SetToWaiting() {
  m_animations->PlayCaged({}, true);
  m_state = State::JAILED;
  Tween::Scale(this, m_startScale, APPEAR_DURATION);
}

void TutorialEggBailoutEgg::Unlock(Callback onUnlocked) {
  OnUnlocked = std::move(onUnlocked);
  m_animations->PlayEscape(Bind(this, [this] { m_animations->PlayIdle({}, true); }));
  // Freed from the cage's hierarchy, the egg no longer moves or hides with it.
  Owner().SetParent(nullptr);
  if (targetChar) {
    targetChar->GoTo(randezvous->Position());
    targetChar->OnCharacterStopped.Add(this, &TutorialEggBailoutEgg::OnRendezvousReached);
    targetChar->ShowBag();
  }
  m_state = State::UNLOCKED;
}

void TutorialEggBailoutEgg::OnRendezvousReached() {
  // The creature raises this event at the end of later walks and at throws too; left subscribed,
  // the egg would be added to the bag again.
  targetChar->OnCharacterStopped.Remove(this, &TutorialEggBailoutEgg::OnRendezvousReached);
  core::TutorialFunnel::Track("12_EggFreed");
  Owner().SetLayer(Layer::Named("Ignore Raycast"));
  if (unlockedParticles) unlockedParticles.Instantiate({.position = Owner().Position()});
  targetChar->AddEggToBag(*this, Bind(this, &TutorialEggBailoutEgg::TryJumpToBag));
}

void TutorialEggBailoutEgg::TryJumpToBag(Ref<Object> targetParent, bool isVisible) {
  StartRoutine(JumpToBag(targetParent, isVisible));
}

Routine TutorialEggBailoutEgg::JumpToBag(Ref<Object> targetParent, bool isVisible) {
  co_await Yielder::EndOfFrame;
  // The world pose is taken before the parent changes, since the new parent can shift it.
  const Quat rotation = Owner().Rotation();
  const Vec3 position = Owner().Position();
  Owner().SetParent(targetParent);
  co_await Yielder::EndOfFrame;
  // The basket may have moved under it in between; the jump starts from where the egg stood.
  Owner().SetRotation(rotation);
  Owner().SetPosition(position);
  // The target is the new parent's own origin. Because the tweens work in local space, the egg
  // still lands there if the creature moves during the flight.
  co_await JumpTo(Vec3(0));
  if (targetChar) targetChar->AnimateItemAdding();
  // A full basket keeps only the record of it.
  if (!isVisible) Owner().Destroy();
  // Emptying the field before the call lets the callback run at most once, and lets it set off new
  // work without finding the old one still stored.
  if (const Callback unlocked = std::exchange(OnUnlocked, {})) unlocked();
}

Routine TutorialEggBailoutEgg::JumpTo(Vec3 localTarget) {
  // The part of the jump spent in the air. For example, a duration of 1 with a charge time of 0.25
  // would leave 0.75.
  const float flight = JUMP_DURATION - JUMP_CHARGE_TIME;
  co_await Yielder::Wait(TAKE_OFF_DELAY);

  Tween::Scale(this, 1, flight).Ease(Ease::OutSine);
  Tween::Rotate(m_animations, Vec3(0), flight).Ease(Ease::OutSine);
  core::SoundInterface::PlaySoundOneShot(core::ActionSounds::CharacterJump);
  // Fits a one-second animation to the jump's length: a duration of 0.5 would play it at double
  // speed.
  m_animations->SetTimeScale(1 / JUMP_DURATION);
  m_animations->PlayWalk();
  co_await Yielder::Wait(JUMP_CHARGE_TIME * JUMP_DURATION);

  // X and Z run over the whole flight while Y is split into a rise and a fall, which bends the
  // path into an arc.
  Tween::Rotate(this, Vec3(0), flight);
  Tween::MoveLocalX(this, localTarget.x, flight).Ease(Ease::OutSine);
  Tween::MoveLocalZ(this, localTarget.z, flight).Ease(Ease::OutSine);
  Tween::MoveLocalY(this, localTarget.y + JUMP_HEIGHT, RISE_SHARE * flight).Ease(Ease::OutQuad);
  // The fall starts by its own share, not when the rise reports its end. If FALL_START_SHARE were
  // smaller than RISE_SHARE, two tweens would drive the height at once.
  co_await Yielder::Wait(FALL_START_SHARE * flight);

  Tween::MoveLocalY(this, localTarget.y, FALL_SHARE * flight).Ease(Ease::InQuad);
  // Holds the routine until landing, so JumpToBag goes on only when the egg is in the basket.
  co_await Yielder::Wait(FALL_SHARE * flight);
}

}  // namespace tutorial
