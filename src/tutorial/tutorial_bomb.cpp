/*
 * Pops the bomb up at creation; Initialize then looks for the creature and flies the bomb to its
 * hand, where AttachToHand registers it as the held one. Created has to run first, as the flight
 * scales from the size it saved.
 */
#include "tutorial/tutorial_bomb.h"

#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics.h"
#include "tutorial/tutorial_character.h"

namespace tutorial {

void TutorialBomb::Describe(Fields<TutorialBomb>& fields) {
  fields.Optional("spiral", &TutorialBomb::spiral);
  fields.Optional("starsArc", &TutorialBomb::starsArc);
}

void TutorialBomb::Created() {
  // Saved before the scale drops to 0. The flight shrinks to half of it, so a bomb of scale 2 is
  // held at 1.
  initialScale = Owner().LocalScale();
  Owner().SetLocalScale(0);
  Tween::Scale(this, initialScale, POP_DURATION).Ease(Ease::OutElastic);
}

void TutorialBomb::Initialize() {
  if (spiral) spiral->Play();
  if (starsArc) starsArc->Play();
  for (const Ref<Collider>& collider : Physics::OverlapSphere(Owner().Position(), SEARCH_RADIUS)) {
    if ((character = collider->GetComponent<TutorialCharacter>())) break;
  }
  // Without a creature it stays where it is.
  if (!character) return;
  const Ref<Object> hand = character->HandPosition() ? character->HandPosition() : &character->Owner();
  Tween::Scale(this, initialScale * 0.5f, FLIGHT_DURATION);
  Tween::Follow(this, hand, FLIGHT_DURATION).Then(Bind(this, &TutorialBomb::AttachToHand));
}

void TutorialBomb::AttachToHand() {
  // The creature may be gone by the end of the flight.
  if (!character) return;
  character->AttachBomb(*this);
  Owner().SetParent(character->HandPosition() ? character->HandPosition() : &character->Owner());
}

}  // namespace tutorial
