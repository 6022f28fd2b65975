#include "playtest/journeys/walking.h"

#include "core/input/ground.h"
#include "core/scene_flow/loading_canvas.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/pointer_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "playtest/journeys/gifts.h"
#include "playtest/journeys/route_finder.h"
#include "world/character/character.h"
#include "world/fights/enemy.h"
#include "world/flattened.h"
#include "world/quests/quest_sensei.h"
#include "world/travel/ship.h"
#include "world/travel/trigger_area_scene_loader.h"

namespace playtest {
namespace {

using world::Character;
using world::CharacterState;
using world::Flattened;
using world::TriggerAreaSceneLoader;

constexpr int MAX_LEGS = 200;
/// The next tap comes this far before the last one's point, so that the creature keeps running.
constexpr float TURN_DISTANCE = 3;
/// In route points. Farther off, a pixel covers too much ground.
constexpr std::size_t LONGEST_LEG = 24;

float DistanceTo(Vec3 point) { return glm::distance(Flattened(CreaturePosition()), point); }

/// Whether a press there does nothing but walk.
bool IsBareGround(Vec2 pixel) {
  if (!IsOnScreen(pixel)) return false;
  const PointerHit hit = PointerSystem::HitAt(FlipVertically(pixel));
  if (!hit || hit.object->GetComponent<core::Ground>()) return true;
  const Object& object = *hit.object;
  return !hit.isUi && !object.GetComponent<world::Enemy>() && !object.GetComponentInParents<PressHandler>() &&
         !object.GetComponentInParents<ClickHandler>() && !object.GetComponentInParents<DragHandler>();
}

/// For a point that something covers: presses on bare ground nearby, and slides the finger over.
void SteerTo(Player& player, Vec3 point) {
  constexpr int TRIES = 200;
  constexpr float SPIRAL_TURN = 2.4f, SPIRAL_GROWTH = 4;
  for (float i = 0; i < TRIES; ++i) {
    const Vec2 pixel = PixelOf(point) + Vec2(std::cos(i * SPIRAL_TURN), std::sin(i * SPIRAL_TURN)) * i * SPIRAL_GROWTH;
    if (!IsBareGround(pixel)) continue;
    player.Press(pixel);
    // Towards a point beyond the edge the finger stops at the edge, as a child's would.
    player.MoveTo(glm::clamp(PixelOf(point), Vec2(0), Screen::Size() - Vec2(1)), Time::STEP);
    return player.Release();
  }
  // Something covers the whole screen; it may pass.
  player.Wait(0.5f);
}

/// Sends the creature to the farthest point of the route that it can head straight for, and returns that.
Vec3 SetOff(Player& player, const std::vector<Vec3>& route, std::size_t inSight) {
  std::size_t count = std::min(inSight, LONGEST_LEG);
  while (count > 1 && !IsOnScreen(PixelOf(route[count - 1]))) --count;
  const Vec3 point = route[count - 1];
  if (IsBareGround(PixelOf(point))) {
    player.Press(PixelOf(point));
    player.Release();
  } else {
    SteerTo(player, point);
  }
  return point;
}

/// The sensei holds whoever walks into him until the next tap.
void HearOutSensei(Player& player) {
  const auto sensei = Scenes::FindComponent<world::QuestSensei>();
  if (sensei && sensei->IsWaitingForTap()) player.Tap(PixelOf(sensei->Owner().Position()));
}

Ref<TriggerAreaSceneLoader> FindShipTo(std::string_view scene) {
  for (const auto& exit : Scenes::FindComponents<TriggerAreaSceneLoader>()) {
    if (exit->ship && exit->targetSceneName == scene) return exit;
  }
  return nullptr;
}

}  // namespace

bool CanWalk() {
  const auto creature = Character::Instance();
  if (!creature || !creature->IsActiveAndEnabled() || core::LoadingCanvas::IsOverlayPresent()) return false;
  return !creature->IsInputLocked() && (creature->State() == CharacterState::STATE_IDLE || creature->IsWalking());
}

void WaitUntilFree(Player& player) {
  // A scene that has only just loaded has yet to take hold of it.
  player.Step();
  ClaimDailyBonus(player);
  HearOutSensei(player);
  player.WaitUntil("the creature to be free", CanWalk);
}

Vec3 CreaturePosition() { return Character::Instance()->Position(); }

bool CanReach(Vec3 point, float within) {
  const std::vector<Vec3> route = RouteFinder(*Character::Transform(), Flattened(point)).Find();
  return !route.empty() && glm::distance(route.back(), Flattened(point)) <= within;
}

void WalkTo(Player& player, Vec3 point, const Arrival& arrival) {
  const Vec3 goal = Flattened(point);
  // A game that takes the creature on the way, as a tap on its picture does, opens its own scene: the walk ends there.
  const std::string scene(Scenes::Active().Name());
  const auto isCutShort = [&] { return Scenes::Active().Name() != scene || (arrival.until && arrival.until()); };
  const auto hasStopped = [&] { return isCutShort() || !CanWalk() || !Character::Instance()->IsWalking(); };

  ClaimDailyBonus(player);
  for (int leg = 0; leg < MAX_LEGS; ++leg) {
    if (!isCutShort()) HearOutSensei(player);
    player.WaitUntil("the creature to be free", [&] { return isCutShort() || CanWalk(); });
    if (isCutShort()) return;
    RouteFinder finder(*Character::Transform(), goal);
    const std::vector<Vec3> route = finder.Find();
    if (route.empty() || glm::distance(route.back(), goal) > arrival.within + 1) break;

    // The last point that is still too far off, and one more.
    const auto isNear = [&](Vec3 step) { return glm::distance(step, goal) <= arrival.within - 1; };
    const auto needed = static_cast<std::size_t>(std::ranges::find_if(route, isNear) - route.begin()) + 1;
    if (DistanceTo(goal) > arrival.within) {
      const Vec3 next = SetOff(player, route, std::min(needed, finder.CountInSight(route)));
      const bool runsOn = glm::distance(next, goal) > arrival.within && DistanceTo(next) > 2 * TURN_DISTANCE;
      player.WaitUntil("the walk to end", [&] { return hasStopped() || (runsOn && DistanceTo(next) < TURN_DISTANCE); });
    }
    if (!Character::Instance() || DistanceTo(goal) > arrival.within) continue;
    player.WaitUntil("the walk to end", hasStopped);
    if (isCutShort() || !CanWalk() || DistanceTo(goal) <= arrival.within) return;
  }
  throw PlayFailure(fmt::format("found no way from {} to {} in {}", CreaturePosition(), goal, Scenes::Active().Name()));
}

bool TrySailingTo(Player& player, std::string_view scene) {
  WaitUntilFree(player);
  if (Scenes::Active().Name() == scene) return true;
  if (!FindShipTo(scene) && scene != "Home" && !TrySailingTo(player, "Home")) return false;
  const Ref<TriggerAreaSceneLoader> exit = FindShipTo(scene);
  if (!exit) throw PlayFailure(fmt::format("no ship sails from {} to {}", Scenes::Active().Name(), scene));

  const std::string from(Scenes::Active().Name());
  WalkTo(player, exit->ship->exitPoint->Position(), {.within = 1.5f});
  if (Scenes::Active().Name() != from) return false;
  player.WaitUntil("the exit to be ready", [&] { return exit->IsArmed() && CanWalk(); });
  const Vec3 deck = Flattened(exit->ship->Owner().Position());
  player.WaitUntil("the ship to be in view", [&] { return IsOnScreen(PixelOf(deck)); });
  SteerTo(player, deck);
  player.WaitForScene(scene);
  WaitUntilFree(player);
  return true;
}

void SailTo(Player& player, std::string_view scene) {
  const std::string from(Scenes::Active().Name());
  if (!TrySailingTo(player, scene)) {
    throw PlayFailure(
        fmt::format("a game took the creature into {} on its way to the ship from {}", Scenes::Active().Name(), from));
  }
}

}  // namespace playtest
