/*
 * Moves one obstacle along the river and carries out what a tap on it does. FixedUpdate steers the
 * physics body to the left at a target speed that follows the game speed, until the obstacle is
 * hooked or reaches its stopping place. Pressed raises OnObstacleClicked once, and its handlers
 * start the disappearing, play the particles and cast the effect through the game controller. The
 * state flags only ever change one way, so a tapped, hooked, stopped or exploded obstacle stays so
 * until it is destroyed.
 */
#include "minigames/raft/rigid_obstacle.h"

#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/render/renderer.h"
#include "minigames/raft/raft_game_controller.h"
#include "presentation/tweens/tween_animator.h"

namespace minigames {
namespace {

constexpr int DISAPPEAR_PRESET = 0;
/// How fast the drift steers back to its speed, in units a second per second.
constexpr float STEERING = 2;
// Measured between squared speeds: at a target of 2 it allows an error of about 0.005 units a
// second.
constexpr float SPEED_TOLERANCE = 0.02f;
constexpr int HOOKED_SORTING_ORDER = 2;
const char* const HOOKED_LAYER = "RaftMapHookedObstacle";
const char* const EXPLODED_LAYER = "RaftMapIgnoreWalls";

}  // namespace

void RigidObstacle::Describe(Fields<RigidObstacle>& fields) {
  fields.Optional("disappearType", &RigidObstacle::m_disappearType);
  fields.Optional("obstacleEffects", &RigidObstacle::m_obstacleEffects);
  fields.Optional("clickParticles", &RigidObstacle::m_clickParticles);
  fields.Required("disappearTween", &RigidObstacle::m_disappearTween);
}

void RigidObstacle::Enabled() {
  OnObstacleClicked.Add(this, &RigidObstacle::Disappear);
  OnObstacleClicked.Add(this, &RigidObstacle::PlayClickEffects);
  OnObstacleClicked.Add(this, &RigidObstacle::CastEffect);
  // The scene may be closing, and its controller already gone.
  if (const auto game = RaftGameController::GetInstance()) {
    game->OnGameSpeedChanged.Add(this, &RigidObstacle::RecalculateTargetVelocity);
  }
}

void RigidObstacle::Disabled() {
  // Removed one by one, because RemoveAll would also take away an action added by SetupOnClick,
  // which Enabled does not put back.
  OnObstacleClicked.Remove(this, &RigidObstacle::Disappear);
  OnObstacleClicked.Remove(this, &RigidObstacle::PlayClickEffects);
  OnObstacleClicked.Remove(this, &RigidObstacle::CastEffect);
  if (const auto game = RaftGameController::GetInstance()) game->OnGameSpeedChanged.RemoveAll(this);
}

void RigidObstacle::Started() {
  m_colliderList.clear();
  m_rigidBody = &Owner().GetOrAddComponent<Body2D>();
  m_rigidBody->gravityScale = 0;
  m_disappearTween->Preset(DISAPPEAR_PRESET).OnComplete.Add(this, [this] { Owner().Destroy(); });
  // A factor for the game speed, not a speed in itself: a factor of 40 at a game speed of 0.05
  // makes a drift of 2 units a second.
  m_currentVelocity = Random::Game().Range(MIN_VELOCITY, MAX_VELOCITY);
  if (m_isMoving) {
    const auto game = RaftGameController::GetInstance();
    m_targetVelocity = (game ? game->DefaultGameSpeed() : 0) * m_currentVelocity;
  }
  // It goes once it has been seen and then leaves every camera's view.
  if (const auto look = GetComponentInChildren<Renderer>()) {
    look->OnBecameInvisible.Add(this, [this] { Owner().Destroy(); });
  }
}

void RigidObstacle::Destroyed() {
  // The controller is told of every end alike, whether the obstacle was tapped or drifted out of
  // view.
  if (const auto game = RaftGameController::GetInstance()) game->ObstacleGone();
}

void RigidObstacle::SetupOnClick(Callback onClick) { OnObstacleClicked.Add(this, std::move(onClick)); }

void RigidObstacle::SetTargetPosition(Vec2 targetPos) {
  m_hasFixedTargetPos = true;
  m_targetPosition = targetPos;
}

void RigidObstacle::RecalculateTargetVelocity(float multiplier) {
  // Worked out from the obstacle's own factor, not from the last target, so changes do not pile
  // up: a factor of 40 gives 2 at 0.05, 4 at 0.1 and 2 again at 0.05.
  if (m_isMoving) m_targetVelocity = m_currentVelocity * multiplier;
}

void RigidObstacle::FixedUpdate() {
  if (!m_rigidBody) return;
  if (RaftGameController::IsGamePaused()) {
    // m_lastKnownVelocity is left alone, so after the pause the drift goes on at its old speed
    // instead of starting from rest.
    m_rigidBody->velocity = Vec2(0);
    m_rigidBody->spin = 0;
    m_rigidBody->freezesRotation = true;
    return;
  }
  // Once hooked, the body is no longer steered from here, so the drift does not work against the
  // rope.
  if (m_isHooked || !m_isMoving) return;
  const Vec2 velocity = m_rigidBody->velocity;
  if (std::abs(glm::dot(velocity, velocity) - m_targetVelocity * m_targetVelocity) > SPEED_TOLERANCE) {
    m_rigidBody->freezesRotation = false;
    // Steers from the last velocity set here, not from the body's own, so what a bump did to the
    // body is overwritten. It starts at 0: a new obstacle with a target of 2 needs about one
    // second to reach it.
    m_lastKnownVelocity = MoveTowards(m_lastKnownVelocity, Vec2(-m_targetVelocity, 0), STEERING * Time::STEP);
    m_rigidBody->velocity = m_lastKnownVelocity;
  }
  // Only x is compared, and as the drift runs to the left, having passed the place counts as well.
  // For a target x of 0 it stops at the first step below 0.2.
  if (m_hasFixedTargetPos && m_rigidBody->Position().x - m_targetPosition.x < TOLERANCE) {
    m_rigidBody->velocity = Vec2(0);
    m_rigidBody->spin = 0;
    m_isMoving = false;
  }
}

void RigidObstacle::Pressed(const Pointer&) {
  if (m_isClicked || RaftGameController::IsGamePaused()) return;
  // Set before the event, so that one obstacle gives its effect only once. A tap during a pause
  // does not use it up.
  m_isClicked = true;
  OnObstacleClicked.Raise();
}

void RigidObstacle::Disappear() {
  if (m_disappearType == DisappearTypes::RopeDrag) {
    TriggerHook();
    ChangeLayer();
  } else {
    AnimateDisappearing();
  }
}

void RigidObstacle::AnimateDisappearing() { m_disappearTween->PerformTween(DISAPPEAR_PRESET); }

void RigidObstacle::TriggerHook() {
  m_isHooked = true;
  if (const auto game = RaftGameController::GetInstance()) game->HookObstacle(Owner());
}

void RigidObstacle::ChangeLayer() {
  const Layer hooked = Layer::Named(HOOKED_LAYER);
  if (Owner().GetLayer() != hooked) Owner().SetLayer(hooked);
  if (const auto look = GetComponentInChildren<Renderer>()) look->sortingOrder = HOOKED_SORTING_ORDER;
}

void RigidObstacle::PlayClickEffects() {
  // There is no body before Started has run. The body's position is flat, so the depth comes from
  // the owner.
  if (m_clickParticles && m_rigidBody)
    PlayParticlesOnce(m_clickParticles, Vec3(m_rigidBody->Position(), Owner().Position().z));
}

void RigidObstacle::PlayParticlesOnce(const Template<ParticleEmitter>& particles, Vec3 position) {
  ParticleEmitter::PlayOnce(particles, {.position = position});
}

void RigidObstacle::CastEffect() {
  const auto game = RaftGameController::GetInstance();
  if (!game) return;
  switch (m_obstacleEffects) {
    case ObstacleClickEffect::None:
    case ObstacleClickEffect::AddDiamond:
      break;
    case ObstacleClickEffect::Explode:
      game->AddPlayerHealth(-1);
      Explode();
      // Disappear plays this preset only for the Animate type. One that leaves on a rope gets it
      // here, and the end of the preset destroys it.
      AnimateDisappearing();
      break;
    case ObstacleClickEffect::AddHealth:
      game->AddPlayerHealth(1);
      break;
    case ObstacleClickEffect::DealDamage:
      game->AddPlayerHealth(-1);
      break;
    case ObstacleClickEffect::SpeedUp:
      game->ChangeGameSpeedTemp(2, SPEED_UP_TIME);
      break;
    case ObstacleClickEffect::SlowDown:
      game->ChangeGameSpeedTemp(0.5f, SLOW_DOWN_TIME);
      break;
  }
}

void RigidObstacle::Explode() {
  const Layer exploded = Layer::Named(EXPLODED_LAYER);
  for (const Ref<Collider2D>& collider : m_colliderList) {
    // A collider may have been destroyed while it was in the list. The others change layer before
    // the effector is switched on, so the push finds them on the new one.
    if (collider) collider->Owner().SetLayer(exploded);
  }
  if (const auto effector = GetComponentInChildren<PointEffector2D>(Search::All)) effector->SetEnabled(true);
  m_isExploded = true;
}

void RigidObstacle::TriggerEntered(Collider2D& other) {
  // Each collider is listed once, so a single exit is enough to remove it. After the explosion the
  // list stays as it was.
  if (m_isExploded || std::ranges::find(m_colliderList, &other) != m_colliderList.end()) return;
  m_colliderList.emplace_back(other);
}

void RigidObstacle::TriggerExited(Collider2D& other) {
  if (m_isExploded) return;
  std::erase(m_colliderList, &other);
}

}  // namespace minigames
