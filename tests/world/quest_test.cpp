/*
 * Tests the king who hands out quests, the target he points to and the quests that react to the
 * creature's position. SetUp spawns two assigned quests, a king and a pointer into WalkingGround,
 * and the tests then approach the king or initialize a quest themselves. Progress is read from the
 * current quest, the closest target and the creature's input lock.
 */
#include "world/quests/quest.h"

#include "app/game.h"
#include "core/camera/camera_controller.h"
#include "support/engine_test.h"
#include "support/skip_calendar.h"
#include "world/character/character.h"
#include "world/quests/quest_king.h"
#include "world/quests/quest_part.h"
#include "world/quests/quest_pointer.h"

namespace world {
namespace {

// Far is listed before the nearer parts, so the expected order Near, AsNear, Far cannot come from
// the list alone. Near and AsNear lie equally far from the origin, on opposite sides.
constexpr const char* TWO_QUESTS = R"(
name: Quests
children:
  - name: Gathering
    Quest: {beginOnClick: true}
    children:
      - {name: Far, position: [2, 0, 0], QuestPart: {}}
      - {name: Near, position: [1, 0, 0], QuestPart: {}}
      - {name: AsNear, position: [-1, 0, 0], QuestPart: {}}
  - {name: Visit, position: [25, 0, -10], Quest: {}, SphereCollider: {radius: 3, isTrigger: true}}
  - name: King
    template: Quests/King
    position: [-8, 0, 8]
    set: {QuestKing.assignedQuests: [{quest: ../Gathering}, {quest: ../Visit}]}
  - {name: Pointer, QuestPointer: {islandQuestKing: ../King, usableScreenAreaPercentage: 36}}
)";

class KingsQuests : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::SkipCalendar();
    test::LoadScene("WalkingGround");
    king = test::Spawn(TWO_QUESTS).GetComponentInChildren<QuestKing>();
    test::StepFrames(2);
  }

  static void PutCreatureAt(Vec3 point) {
    Character::Transform()->SetPosition(point);
    // Lets the scene notice the new position before the test looks at the quest.
    test::StepFrames(3);
  }

  Ref<QuestKing> king;
};

TEST_F(KingsQuests, AreHandedOutOneAtATimeAndThePointerGoesAfterTheLast) {
  for (const char* name : {"Gathering", "Visit"}) {
    king->ApproachQuestGiver();
    // A second approach straight after the first must not skip a quest; the name checked below
    // would show it.
    king->ApproachQuestGiver();
    test::StepSeconds(6);
    ASSERT_EQ(king->CurrentQuest()->Name(), name);
    king->CurrentQuest()->Complete();
  }
  test::StepSeconds(2);
  EXPECT_FALSE(Object::Find("Quests/Pointer"));
  EXPECT_FALSE(Character::Instance()->IsInputLocked());
}

TEST_F(KingsQuests, LeadToTheNearestPartThatIsNotTaken) {
  // While no quest has been handed out, the target is the king himself.
  EXPECT_EQ(king->ClosestTargetLocation()->name, "King");
  king->ApproachQuestGiver();
  for (const char* name : {"Near", "AsNear", "Far"}) {
    ASSERT_EQ(king->ClosestTargetLocation()->name, name);
    king->ClosestTargetLocation()->GetComponent<QuestPart>()->CompletePart();
  }
  // Ending without success gives the taken parts back, so the search starts again at Near.
  king->CurrentQuest()->End(false);
  EXPECT_EQ(king->ClosestTargetLocation()->name, "Near");
}

TEST_F(KingsQuests, OneThatNeedsNoTapRunsOnlyWhileTheCreatureStays) {
  Quest& visit = *Object::Find("Visit")->GetComponent<Quest>();
  const Vec3 inside = visit.Owner().Position();
  // The creature stands inside before the quest is initialized; it must then begin without a new
  // entry.
  PutCreatureAt(inside);
  EXPECT_TRUE(visit.IsActivityDisabled());
  visit.Initialize(*king);
  test::StepFrames();
  EXPECT_TRUE(visit.IsActivityInProgress());
  PutCreatureAt(Vec3(0));
  // Leaving interrupts the quest but returns it to waiting, so that coming back starts it again.
  EXPECT_TRUE(visit.IsActivityWaiting());
  PutCreatureAt(inside);
  EXPECT_TRUE(visit.IsActivityInProgress());
}

/// A quest that stops the creature keeps it still until it ends, whatever focus of the camera ends meanwhile.
TEST_F(KingsQuests, OneThatStopsTheCreatureOutlastsAFocusThatFreesIt) {
  Quest& still = *test::Spawn(R"(
name: Still
position: [-25, 0, 10]
Quest: {lockMovementOnBegin: true}
SphereCollider: {radius: 3, isTrigger: true}
)")
                      .GetComponent<Quest>();
  PutCreatureAt(still.Owner().Position());
  still.Initialize(*king);
  test::StepFrames();
  ASSERT_TRUE(still.IsActivityInProgress());

  core::CameraController& camera = *core::CameraController::Instance();
  camera.FocusOnTarget(king->Owner(), true);
  test::StepFrames(30);
  camera.TryStopFocusing(true);
  ASSERT_TRUE(test::StepUntil([&] { return !camera.IsFocusingOnTarget(); }));
  // Runs on well past the end of the focus, so that a delayed release of the creature would be
  // noticed too.
  test::StepFrames(180);
  EXPECT_TRUE(Character::Instance()->IsInputLocked());

  still.Complete();
  test::StepFrames();
  EXPECT_FALSE(Character::Instance()->IsInputLocked());
}

}  // namespace
}  // namespace world
