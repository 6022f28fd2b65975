#include "playtest/journeys/rafting.h"

#include "engine/physics/body_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/renderer.h"
#include "minigames/raft/raft_game_controller.h"
#include "minigames/raft/raft_player.h"
#include "minigames/raft/rigid_obstacle.h"
#include "playtest/journeys/fingers.h"
#include "playtest/journeys/walking.h"

namespace playtest {
namespace {

using minigames::RaftGameController;
using minigames::RigidObstacle;
using Effect = RigidObstacle::ObstacleClickEffect;

/// For a fade or a popup's entrance.
constexpr float SETTLING_TIME = 1;
/// Between looks at the river while nothing needs a tap.
constexpr float GLANCE_TIME = 0.25f;

Ref<RaftGameController> Game() { return RaftGameController::GetInstance(); }

bool IsRiding() {
  const auto game = Game();
  return game && !game->IsPaused() && game->Player() && !game->Player()->IsDead();
}

bool IsSeen(const RigidObstacle& obstacle) {
  const auto look = obstacle.GetComponentInChildren<Renderer>();
  return look && look->IsVisible() && IsOnScreen(PixelOf(obstacle.Owner()));
}

/// Whether, drifting straight on, it would meet the raft.
bool IsOnCourse(const RigidObstacle& obstacle) {
  const Object& raft = Game()->Player()->Owner();
  const auto raftShape = raft.GetComponent<minigames::RaftPlayer>()->GetComponent<CircleCollider2D>();
  const auto shape = obstacle.GetComponent<CircleCollider2D>();
  const float raftMiddle = raft.Position().y + raftShape->center.y;
  return obstacle.Owner().Position().x > raft.Position().x &&
         std::abs(obstacle.Owner().Position().y - raftMiddle) < raftShape->radius + shape->radius;
}

/// Whether it will still be short of the raft once the child has made up its mind.
bool IsInTime(const RigidObstacle& obstacle, float thinkingTime) {
  const Object& raft = Game()->Player()->Owner();
  const float radius =
      raft.GetComponent<CircleCollider2D>()->radius + obstacle.GetComponent<CircleCollider2D>()->radius;
  const float drift = obstacle.GetComponent<Body2D>()->velocity.x * thinkingTime;
  return obstacle.Owner().Position().x + drift > raft.Position().x + radius;
}

/// What a child would tap now: the waiting diamond, or the nearest of a missing heart, a snail that slows the river
/// and what is in the raft's way, that it can still catch.
Ref<RigidObstacle> NextTarget(float thinkingTime) {
  const auto game = Game();
  Ref<RigidObstacle> chosen;
  float nearest = ENDLESS;
  for (const Ref<RigidObstacle>& obstacle : Scenes::FindComponents<RigidObstacle>()) {
    if (obstacle->IsClicked() || !IsSeen(*obstacle)) continue;
    const Effect effect = obstacle->Effect();
    if (effect == Effect::AddDiamond) return obstacle;
    if (!IsInTime(*obstacle, thinkingTime)) continue;
    const bool isHurt = game->Player()->CurrentHealth() < game->Player()->MaxHealth();
    const bool isWanted = (effect == Effect::AddHealth && isHurt) || effect == Effect::SlowDown ||
                          (effect == Effect::None && IsOnCourse(*obstacle));
    const float distance = obstacle->Owner().Position().x;
    if (isWanted && distance < nearest) {
      chosen = obstacle;
      nearest = distance;
    }
  }
  return chosen;
}

}  // namespace

void BoardRaft(Player& player) {
  WaitUntilFree(player);
  const Ref<Object> ring = FindObject("RaftPlace");
  WalkTo(player, ring->Position(), {.within = 1.5f, .until = [] { return static_cast<bool>(Game()); }});
  player.WaitForScene("Raft");
  player.WaitUntil("the ride to begin", [] { return Game() && Game()->CurrentGameSpeed() > 0; });
  player.Wait(SETTLING_TIME);
}

bool RideRaft(Player& player, const Rider& rider) {
  for (int tap = 0; IsRiding();) {
    const Ref<RigidObstacle> target = NextTarget(rider.thinkingTime);
    if (!target) {
      player.Wait(GLANCE_TIME);
      continue;
    }
    player.Wait(rider.thinkingTime);
    if (!target || !IsRiding() || !IsSeen(*target)) continue;
    player.Tap(PixelOf(target->Owner()) + SlipOf(tap++, rider.missPixels));
    if (target && target->IsClicked() && target->Effect() == Effect::AddDiamond) return true;
  }
  return false;
}

void WinRaft(Player& player, const Rider& rider) {
  if (!RideRaft(player, rider)) throw PlayFailure("the raft sank");
  player.WaitForScene("Home");
  WaitUntilFree(player);
}

void SinkRaft(Player& player) {
  player.WaitUntilShown("PopupLose/RetryButton");
  player.Wait(SETTLING_TIME);
}

}  // namespace playtest
