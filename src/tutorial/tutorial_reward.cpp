/*
 * Takes a pickup from its fall to its payout. Touching the ground turns its collider into a
 * trigger; the creature entering that trigger subscribes OnCharacterStopped, which shrinks the
 * pickup and flies it to its target, and the end of the flight raises OnCollected and destroys the
 * object. The hint hand is removed when the creature enters and made again on an exit. Initialize
 * has to run first, since it fetches the components and the hint template that the other methods
 * use.
 */
#include "tutorial/tutorial_reward.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "presentation/hints/ui_hint.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_ground.h"

namespace tutorial {

using presentation::UIHint;

namespace {

constexpr float FLY_TIME = 0.5f;
constexpr float COLLECTED_SCALE = 0.05f;
constexpr Vec3 LANDED_CENTER{0, 1, 0};

}  // namespace

void TutorialReward::Describe(Fields<TutorialReward>& fields) {
  fields.Optional("UIHintLocation", &TutorialReward::m_UIHintLocation);
}

void TutorialReward::Initialize() {
  m_transform = Owner();
  m_animator = GetComponentInChildren<Animator>();
  m_rb = GetComponent<Body>();
  m_col = GetComponent<SphereCollider>();
  // A mask with one bit set, for the pickup's own layer: index 3 gives 1 << 3, which is 8.
  m_mask = LayerMask{1u << Owner().GetLayer().index};
  m_UIHintPrefab = Template<UIHint>::Find(m_UIHintLocation);
  CreateUIHint();
  PlayHint();
}

void TutorialReward::CreateUIHint() {
  // Does nothing while a hand exists, so repeated calls never stack a second one on the pickup.
  if (m_UIHint || !m_UIHintPrefab) return;
  m_UIHint = m_UIHintPrefab.Instantiate({.parent = Owner(), .position = Owner().Position()});
  m_UIHint->Initialize();
}

void TutorialReward::PlayHint() {
  if (m_UIHint) m_UIHint->PlayTap(Owner(), HINT_WAIT, UIHint::ENDLESSLY, 1, 1);
}

void TutorialReward::DestroyUIHint() {
  // With no plays left, the hand goes for good.
  if (const Ref<UIHint> hint = std::exchange(m_UIHint, nullptr)) hint->Destroy();
}

bool TutorialReward::HasLanded() const { return m_col && m_col->IsTrigger(); }

void TutorialReward::CollisionEntered(Collider& other) {
  if (!other.GetComponent<TutorialGround>()) return;
  // Made kinematic before the collider becomes a trigger: a trigger no longer rests on the ground,
  // so a body still moved by physics would fall through it.
  if (m_rb) m_rb->isKinematic = true;
  if (m_col) {
    // This flag is also what HasLanded reads.
    m_col->SetTrigger(true);
    m_col->SetCenter(LANDED_CENTER);
  }
  Owner().SetLayer(Layer::Named("Activity"));
}

void TutorialReward::TriggerEntered(Collider& other) {
  const Ref<TutorialCharacter> character = other.GetComponent<TutorialCharacter>();
  if (!character) return;
  m_char = character;
  DestroyUIHint();
  // Removing before adding keeps a single subscription when the creature enters twice without an
  // exit between; two would start the collection twice.
  m_char->OnCharacterStopped.Remove(this, &TutorialReward::OnCharacterStopped);
  m_char->OnCharacterStopped.Add(this, &TutorialReward::OnCharacterStopped);
}

void TutorialReward::TriggerExited(Collider& other) {
  const Ref<TutorialCharacter> character = other.GetComponent<TutorialCharacter>();
  CreateUIHint();
  PlayHint();
  // Another collider leaving, such as the carried egg's, must not make it forget the creature that still stands here.
  if (!character) return;
  m_char = character;
  m_char->OnCharacterStopped.Remove(this, &TutorialReward::OnCharacterStopped);
}

void TutorialReward::OnCharacterStopped() {
  if (m_animator) m_animator->SetTrigger("Collected");
  Tween::Scale(Owner(), COLLECTED_SCALE, FLY_TIME);
  // The target is read once, as the flight starts, so a target that moves later is not followed.
  // Both this callback and the stop handler are virtual, so a subclass's override is what runs.
  Tween::Move(Owner(), FlyTargetPosition(), FLY_TIME).Then(this, &TutorialReward::OnRewardAdded);
  // Unsubscribing here keeps another stop during the half-second flight from starting a second
  // one.
  if (m_char) m_char->OnCharacterStopped.Remove(this, &TutorialReward::OnCharacterStopped);
}

void TutorialReward::OnRewardAdded() {
  // Raised before the object is destroyed, because listeners such as TutorialRewarding still reach
  // the pickup to unsubscribe.
  OnCollected.Raise();
  Owner().Destroy();
}

void TutorialReward::Update() {
  if (!m_UIHint || !Input::WasPointerPressed()) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const float distance = glm::distance(camera->Owner().Position(), Owner().Position());
  // The ray is only as long as the distance from the camera to the pickup, so things on the same
  // layer farther away do not count as a tap on it.
  if (Physics::CastRay(camera->ScreenToRay(Input::PointerPosition()), distance, {.layers = m_mask}))
    m_UIHint->Disappear();
}

}  // namespace tutorial
