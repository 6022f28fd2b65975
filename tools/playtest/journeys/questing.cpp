/*
 * Plays the pump quests from the meeting with a giver to the full ring. DoQuests first finishes
 * pumps already begun, then takes each giver in turn, using AcceptQuest when no quest is at hand
 * and PumpUp to fill it. Progress is read from the quests and givers themselves, so the work can
 * be picked up half done.
 */
#include "playtest/journeys/questing.h"

#include "engine/scene/scenes.h"
#include "playtest/journeys/walking.h"
#include "world/quests/floaty_pump_quest.h"
#include "world/quests/quest_giver.h"

namespace playtest {
namespace {

using world::FloatyPumpQuest;
using world::QuestGiver;

constexpr Vec3 BESIDE_PUMP{-4, 0, -1};
/// Just inside a giver's trigger, and well outside it.
constexpr Vec3 BESIDE_GIVER{-2.6f, 0, 0};
constexpr Vec3 STEP_BACK{0, 0, -11};
/// From here the creature may be in the trigger already, and would not enter it.
constexpr float TOO_NEAR = 6;
constexpr float HANDLE_HEIGHT = 2.5f;
constexpr float STROKE_TIME = 0.25f;
// A fifth longer than the drag that the pump asks for, so that each stroke clears the threshold.
constexpr float STROKE_LENGTH = FloatyPumpQuest::DRAG_TRIGGER_THRESHOLD * 1.2f;
constexpr int MAX_STROKES = 40;

void PumpUp(Player& player, FloatyPumpQuest& quest) {
  // A pump in progress may hold the creature, which then stands there already and could not walk.
  if (CanWalk() || !quest.IsActivityInProgress()) WalkToPump(player, quest);
  // The limit turns a pump that never fills into a failure instead of an endless loop.
  for (int stroke = 0; stroke < MAX_STROKES && !quest.IsActivityCompleted(); ++stroke) WorkPump(player, quest);
  if (!quest.IsActivityCompleted()) throw PlayFailure(quest.Name() + " did not fill");
  WaitUntilFree(player);
}

}  // namespace

FloatyPumpQuest& AcceptQuest(Player& player, QuestGiver& giver) {
  const Vec3 place = giver.Owner().Position();
  const Arrival met{.within = 0.2f, .until = [&] { return !giver.IsCurrentQuestCompleted() || !CanWalk(); }};
  WaitUntilFree(player);
  // Stopping within 4 of a point 11 away leaves the creature at least 7 from the giver, beyond
  // TOO_NEAR, so the walk back enters the trigger anew.
  if (glm::distance(CreaturePosition(), place) < TOO_NEAR)
    WalkTo(player, place + STEP_BACK, {.within = 4, .until = met.until});
  // Something else may hold the creature on the way.
  for (int tries = 0; tries < 5 && giver.IsCurrentQuestCompleted(); ++tries) {
    WalkTo(player, place + BESIDE_GIVER, met);
    WaitUntilFree(player);
  }
  if (giver.IsCurrentQuestCompleted()) throw PlayFailure(giver.Owner().name + " gave no quest");
  return dynamic_cast<FloatyPumpQuest&>(*giver.CurrentQuest());
}

void WalkToPump(Player& player, FloatyPumpQuest& quest) { WalkTo(player, quest.Owner().Position() + BESIDE_PUMP); }

void WorkPump(Player& player, FloatyPumpQuest& quest) {
  // Worked out again for every stroke, so it follows a camera that has moved. A pump worked by
  // tapping gets the same press with no travel.
  const Vec2 handle = PixelOf(quest.Owner().Position() + UP * HANDLE_HEIGHT);
  player.Press(handle);
  player.MoveTo(handle + Vec2(0, quest.IsWorkedByDragging() ? STROKE_LENGTH : 0), STROKE_TIME);
  player.Release();
}

void DoQuests(Player& player) {
  // A pump that has been begun holds the creature.
  for (const Ref<FloatyPumpQuest>& quest : Scenes::FindComponents<FloatyPumpQuest>()) {
    if (quest->IsActivityInProgress()) PumpUp(player, *quest);
  }
  for (const Ref<QuestGiver>& giver : Scenes::FindComponents<QuestGiver>()) {
    while (!giver->IsCompleted()) {
      const auto given = giver->CurrentQuest();
      // The cast throws std::bad_cast if a giver hands out another kind of quest.
      PumpUp(player, given ? dynamic_cast<FloatyPumpQuest&>(*given) : AcceptQuest(player, *giver));
    }
  }
}

}  // namespace playtest
