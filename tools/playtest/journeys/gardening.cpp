#include "playtest/journeys/gardening.h"

#include "engine/scene/scenes.h"
#include "playtest/journeys/walking.h"
#include "world/activities/activity.h"
#include "world/areas/active_area_v2.h"
#include "world/rewards/gem.h"
#include "world/side_activities/side_activity.h"
#include "world/tools/activity_tool.h"
#include "world/tools/tool_hold_activity_part.h"

namespace playtest {
namespace {

using world::Activity;

/// From a plant's foot to where the can is held, with its spout over the plant.
constexpr Vec3 POURING_OFFSET{2.4f, 5, 3};
constexpr float DRAG_TIME = 0.4f;
constexpr float WATERING_PATIENCE = 15;
/// How far to step away from something, in order to come back to it.
constexpr float STEP_BACK = 4.5f;

void WaitForDiamonds(Player& player) {
  player.WaitUntil("the diamonds to be collected", [] { return !Scenes::FindComponent<world::Gem>(); });
}

}  // namespace

void BeginActivity(Player& player, Activity& activity) {
  if (activity.IsActivityInProgress()) return;
  if (!activity.IsActivityWaiting()) throw PlayFailure(activity.Owner().name + " is not on offer");
  const Vec3 middle = activity.Area()->Owner().Position();
  const Arrival inRing{.within = 2, .until = [&] { return !activity.IsActivityWaiting(); }};
  // It begins with a stop, so a creature that stands there already has to move.
  if (glm::distance(CreaturePosition(), middle) <= inRing.within) {
    WalkTo(player, middle - FORWARD * STEP_BACK, {.until = inRing.until});
  }
  WalkTo(player, middle, inRing);
  player.WaitUntil(activity.Owner().name + " to begin", [&] { return activity.IsActivityInProgress(); });
}

void WaterPlant(Player& player, Activity& watering, int plantIndex) {
  const auto plant = watering.GetComponentsInChildren<world::ToolHoldActivityPart>().at(plantIndex);
  if (!plant->IsPartEnabled()) return;
  const auto can = watering.GetComponentInChildren<world::ActivityTool>();
  player.WaitUntil("the can to be at rest", [&] { return can->IsToolIdle(); });
  player.Press(PixelOf(can->Owner().Position()));
  // The camera may still be closing in, or moving on, so the finger keeps the spout over the plant.
  float waited = 0;
  while (plant->IsPartEnabled()) {
    if (waited > WATERING_PATIENCE) throw PlayFailure("waited in vain for the plant to bloom");
    player.MoveTo(PixelOf(plant->Owner().Position() + POURING_OFFSET), DRAG_TIME);
    waited += DRAG_TIME;
  }
  player.Release();
}

void DoWatering(Player& player, Activity& watering) {
  BeginActivity(player, watering);
  const int plantCount = static_cast<int>(watering.GetComponentsInChildren<world::ToolHoldActivityPart>().size());
  for (int plant = 0; plant < plantCount; ++plant) WaterPlant(player, watering, plant);
  if (!watering.IsActivityCompleted()) throw PlayFailure(watering.Owner().name + " did not complete");
  WaitForDiamonds(player);
  WaitUntilFree(player);
}

void HarvestPatch(Player& player, world::SideActivity& patch) {
  if (!patch.IsActivityReady()) throw PlayFailure(patch.Owner().name + " is not ripe");
  const Vec3 middle = patch.Owner().Position();
  // A patch that ripened round the creature has to be entered afresh.
  if (glm::distance(CreaturePosition(), middle) < STEP_BACK) WalkTo(player, middle - FORWARD * STEP_BACK);
  WalkTo(player, middle);
  player.WaitUntil("the harvest's diamond", [&] { return patch.WasCompletedDuringCurrentVisit(); });
  WaitForDiamonds(player);
}

}  // namespace playtest
