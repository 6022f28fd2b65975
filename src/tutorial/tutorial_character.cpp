/*
 * Runs the creature as a state machine. The ground's taps and GoTo set a target and the WALK
 * state, in which Update steps towards it and raises OnCharacterStopped on arrival; GetPushed
 * slides it in a similar way without that event. Attack and ThrowBombAt store a target and play
 * the shooting animation, whose callback, ReleaseBall, throws at the stored one. Initialize has to
 * come before Appear, whose tween ends in Activate, where the taps are connected.
 */
#include "tutorial/tutorial_character.h"

#include "appshell/bridge/ov_native.h"
#include "appshell/bridge/ov_native_action.h"
#include "core/foundation/config.h"
#include "core/foundation/yielder.h"
#include "core/sound/sound_interface.h"
#include "engine/input/input.h"
#include "engine/physics/sphere_collider.h"
#include "tutorial/tutorial_bomb.h"
#include "tutorial/tutorial_destructible_rocks.h"
#include "tutorial/tutorial_enemy.h"
#include "tutorial/tutorial_ground.h"
#include "world/bag/items_bag.h"
#include "world/character/character_animations.h"
#include "world/character/character_path.h"
#include "world/throwing/bomb.h"
#include "world/throwing/projectile.h"

namespace tutorial {
namespace {

using core::ActionSounds;
using core::SoundInterface;

constexpr float START_SCALE = 0.5f;
constexpr float APPEAR_DURATION = 0.2f;

}  // namespace

void TutorialCharacter::Describe(Fields<TutorialCharacter>& fields) {
  fields.Required("targetMarkerPrefab", &TutorialCharacter::targetMarkerPrefab);
  fields.Optional("pathMaterial", &TutorialCharacter::pathMaterial);
  fields.Required("projectilePrefab", &TutorialCharacter::projectilePrefab);
  fields.Required("bombPrefab", &TutorialCharacter::bombPrefab);
  fields.Required("itemsBag", &TutorialCharacter::itemsBag);
  fields.Required("characterAnimations", &TutorialCharacter::m_characterAnimations);
  fields.Optional("wall", &TutorialCharacter::wall);
}

void TutorialCharacter::Initialize() {
  m_characterAnimations->AddInitialAnimationStateEvents();
  m_col = GetComponent<SphereCollider>();
  // May be absent; the creature then walks by GoTo alone.
  m_ground = Scenes::FindComponent<TutorialGround>();
  m_characterPath = Owner().AddComponent<world::CharacterPath>();
  Owner().SetLocalScale(START_SCALE);
  m_state = State::DISABLED;
}

void TutorialCharacter::Hide() {
  Owner().SetLocalScale(0);
  m_state = State::DISABLED;
}

void TutorialCharacter::Appear() {
  SoundInterface::PlaySoundOneShot(ActionSounds::FeedingCharacterGrow, Owner(), 1);
  m_characterAnimations->PlayPlayIdle();
  // Taps are connected when the growing ends, so on its first appearance the creature cannot be
  // steered before it has its full size.
  Tween::Scale(this, 1, APPEAR_DURATION).Then(Bind(this, &TutorialCharacter::Activate));
}

void TutorialCharacter::Activate() {
  if (m_ground) {
    // Appearing again activates again; without the removal a tap could be handled twice.
    m_ground->OnGroundTapDown.RemoveAll(this);
    m_ground->OnGroundTapUp.RemoveAll(this);
    m_ground->OnGroundTapDown.Add(this, &TutorialCharacter::Ground_OnTapDown);
    m_ground->OnGroundTapUp.Add(this, &TutorialCharacter::Ground_OnTapUp);
  }
  m_characterPath->Initialize(targetMarkerPrefab, pathMaterial);
  SetToIdle();
}

void TutorialCharacter::GoTo(Vec3 pos) {
  // A finger still down would win: Walk would read its position in the next frame and overwrite
  // this target.
  if (m_ground) m_ground->RemoveTap();
  Ground_OnTapDown(pos);
}

void TutorialCharacter::Ground_OnTapDown(Vec3 worldPos) {
  m_targetPosition = worldPos;
  m_characterPath->DestroyJourneyDisplay();
  m_characterPath->CreateNewJourneyDisplay(m_targetPosition);
  SetToWalk();
}

void TutorialCharacter::PlayHappy() { m_characterAnimations->PlayPlayIdle(); }

void TutorialCharacter::ShowBag() { itemsBag->ShowBag(); }

void TutorialCharacter::AddEggToBag(world::PortableItem& target, const world::ItemParentCallback& eggParentCallback) {
  itemsBag->AddItem(target, eggParentCallback);
}

void TutorialCharacter::AnimateItemAdding() { itemsBag->AnimateItemAdding(); }

void TutorialCharacter::SaveItemsInBag() { itemsBag->SaveItems(); }

// Remembered so that ReleaseBall can remove the held bomb when the thrown one takes its place.
void TutorialCharacter::AttachBomb(TutorialBomb& bomb) { m_tutorialBomb = bomb; }

void TutorialCharacter::StopFootstepSound() { SoundInterface::StopSoundAt(Owner()); }

Ref<Object> TutorialCharacter::HandPosition() const { return m_characterAnimations->HandPosition(); }

// Only PUSHED and WALK move the creature, but the back key is watched in every state, DISABLED
// included.
void TutorialCharacter::Update() {
  if (m_state == State::PUSHED) BePushed();
  if (m_state == State::WALK) Walk();
  WatchBackKey();
}

void TutorialCharacter::WatchBackKey() {
  if (Input::WasKeyPressed(Key::Escape) || Input::WasKeyReleased(Key::Menu)) {
    appshell::OVNative::Instance().CallAction_Void(appshell::OVNativeAction::ACTION_VOID_CONFIRM_QUIT, "");
  }
}

void TutorialCharacter::SetToIdle() {
  m_state = State::IDLE;
  m_characterAnimations->PlayIdle(false);
  m_characterPath->DestroyJourneyDisplay();
}

void TutorialCharacter::SetToWalk() {
  m_moveSpeed = core::Config::WUFFET_WALK_SPEED;
  m_characterAnimations->PlayWalk(Heading());
  m_state = State::WALK;
}

void TutorialCharacter::Walk() {
  // While a finger is down the target follows it each frame, so one long drag can lead the
  // creature about.
  if (m_ground && m_ground->HasInput()) {
    m_targetPosition = m_ground->TapWorldPosition();
    m_characterAnimations->PlayWalk(Heading());
    m_characterPath->UpdatePathEndpoints(m_targetPosition);
  }
  if (glm::distance(Position(), m_targetPosition) > ERR) {
    SoundInterface::PlaySoundSafe(ActionSounds::CharacterFootstepGrass1, Owner(), 1, false);
    const Vec3 newPos = NextPosition();
    m_characterPath->UpdatePathEndpoints(m_targetPosition);
    Owner().SetPosition(newPos);
    return;
  }
  // Idle before the event: a listener may send the creature off again with GoTo, and idling
  // afterwards would cancel that walk.
  SetToIdle();
  OnCharacterStopped.Raise();
}

void TutorialCharacter::BePushed() {
  if (glm::distance(Position(), m_targetPosition) > ERR) return Owner().SetPosition(NextPosition());
  // OnCharacterStopped is not raised here, so the end of a push is not taken for an arrival.
  SetToIdle();
}

Vec3 TutorialCharacter::NextPosition() {
  // At speed 4 a frame of 0.05 s moves at most 0.2, and the last step ends on the target instead
  // of passing it. The slider then gets to correct newPos for collisions, which needs the sphere's
  // centre and radius.
  Vec3 newPos = MoveTowards(Position(), m_targetPosition, m_moveSpeed * Time::Delta());
  if (m_col) m_slider.HandleCollisions(Owner(), m_targetPosition, m_col->Center(), m_col->Radius(), wall, newPos);
  return newPos;
}

void TutorialCharacter::Attack(TutorialEnemy& enemy) {
  m_enemy = enemy;
  m_characterPath->DestroyJourneyDisplay();
  // The attack cuts a walk short, so those waiting for its stop are told here. The state is set
  // afterwards, so that a walk started by a listener does not replace the attack.
  OnCharacterStopped.Raise();
  m_state = State::ATTACK;
  m_characterAnimations->PlayShoot(Normalized(enemy.Position() - Position()),
                                   Bind(this, &TutorialCharacter::ReleaseBall));
}

void TutorialCharacter::ThrowBombAt(TutorialDestructibleRocks& target) {
  m_throwTarget = target;
  m_characterPath->DestroyJourneyDisplay();
  m_state = State::THROWBOMB;
  m_characterAnimations->PlayShoot(Normalized(target.Position() - Position()),
                                   Bind(this, &TutorialCharacter::ReleaseBall));
}

void TutorialCharacter::ReleaseBall(Vec3 releasePosition) {
  // The release point is relative to the creature: standing at (2, 0, 3), a release at (0, 1, 0.5)
  // gives (2, 1, 3.5).
  const Vec3 from = Position() + releasePosition;
  // Taking the target out of its member makes it good for one throw. A stored enemy comes before
  // stored rocks.
  if (const Ref<TutorialEnemy> enemy = std::exchange(m_enemy, nullptr)) {
    projectilePrefab.Instantiate({.position = from, .rotation = Quat(1, 0, 0, 0)})
        ->ThrowProjectileAt<TutorialEnemy>(enemy->Position(), Bind(this, &TutorialCharacter::PlayHitSound), true);
    SoundInterface::PlaySoundOneShot(ActionSounds::EnemyThrowBall, Owner());
    return;
  }
  const Ref<TutorialDestructibleRocks> rocks = std::exchange(m_throwTarget, nullptr);
  if (!rocks) return;
  // The held bomb is not the one that flies: it is destroyed, and a new one is made from
  // bombPrefab.
  if (const Ref<TutorialBomb> held = std::exchange(m_tutorialBomb, nullptr)) held->Owner().Destroy();
  bombPrefab.Instantiate({.position = from, .rotation = Quat(1, 0, 0, 0)})
      ->Throw(rocks->Position(), Bind(this, &TutorialCharacter::PlayHitSound));
  SoundInterface::PlaySoundOneShot(ActionSounds::EnemyThrowBall, Owner());
  // PlayCool returns the seconds to wait before the creature goes idle.
  StartRoutine(WaitUntilFinishedBeingHappy(m_characterAnimations->PlayCool()));
}

Routine TutorialCharacter::WaitUntilFinishedBeingHappy(float seconds) {
  co_await core::Yielder::Wait(seconds);
  SetToIdle();
}

void TutorialCharacter::PlayHitSound() { SoundInterface::PlaySoundOneShot(ActionSounds::EnemyHitBall, Owner()); }

void TutorialCharacter::PlayPushSound() { SoundInterface::PlaySoundOneShot(ActionSounds::EnemyHitCharacter); }

void TutorialCharacter::GetPushed(Vec3 dir, float strength) {
  // The push blends the heading with the blow: heading (0, 0, 1) and dir (1, 0, 0) give about
  // (0.71, 0, 0.71), and a strength of 2 then puts the target about 1.41 away along x and z. The
  // animation gets the opposite direction.
  const Vec3 d = Normalized(Heading() + dir);
  m_characterPath->DestroyJourneyDisplay();
  PlayPushSound();
  m_targetPosition = Position() + d * strength;
  m_characterAnimations->PlayPush(-d);
  m_state = State::PUSHED;
}

}  // namespace tutorial
