/*
 * Plays the quest scenes through a simulated player and checks what the givers, the pointer, the
 * speech bubble and the pumps show along the way. Test bodies run as callbacks of Play, so
 * components are looked up inside them, once a scene is there to search. Shared journeys such as
 * AcceptQuest, WalkToPump and DoQuests carry the creature from giver to pump, and the expectations
 * between them check the state each step leaves behind. The order of steps therefore matters: a
 * pump can be worked only after its quest is taken and the creature has walked there.
 */
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "play.h"
#include "playtest/journeys/questing.h"
#include "playtest/journeys/walking.h"
#include "playtest/sight.h"
#include "world/quests/floaty_pump_quest.h"
#include "world/quests/quest_king.h"
#include "world/quests/quest_pointer.h"
#include "world/quests/quest_sensei.h"
#include "world/quests/speech_bubble.h"

namespace playtest {
namespace {

using namespace world;

// Runs the callback only once the creature is free, so a test's first action is not lost to the
// scene's opening. Each call is a Play of its own, which lets one test load the scene twice.
void PlayQuests(const std::function<void(Player&)>& run) {
  Play({.scene = "Quests", .usesTestAssets = true}, [&](Player& player) {
    WaitUntilFree(player);
    run(player);
  });
}

TEST(Quests, TheSenseiSendsTheCreatureToAPumpThatCountsOnlyWholeStrokes) {
  PlayQuests([](Player& player) {
    QuestSensei& sensei = *Scenes::FindComponent<QuestSensei>();
    QuestPointer& pointer = *Scenes::FindComponent<QuestPointer>();
    EXPECT_NEAR(glm::distance(sensei.Owner().Position(), CreaturePosition()), 5, 0.01f);

    FloatyPumpQuest& pump = AcceptQuest(player, sensei);
    player.Wait(1);
    // The sensei is shrunk to nothing rather than destroyed, so the reference to it is still
    // usable here.
    EXPECT_EQ(sensei.Owner().LocalScale(), Vec3(0));
    EXPECT_EQ(pointer.State(), QuestPointerState::Pointing);
    EXPECT_GT(pointer.Owner().Position().x, CreaturePosition().x + 3);
    WalkToPump(player, pump);
    EXPECT_EQ(pointer.State(), QuestPointerState::Idle);

    const Vec2 top = PixelOf(pump.Owner().Position() + UP * 2.5f);
    // Depth is measured from the fixed top pixel, not from the last position, so successive moves
    // do not add up.
    const auto pushTo = [&](float depth) { player.MoveTo(top + Vec2(0, depth), 0.1f); };
    player.Press(top);
    // One long push to 90, then wobbles that lift the handle by no more than 20 pixels (100 to
    // 80). Together they must count as a single stroke.
    for (const float depth : {90.0f, 100.0f, 80.0f, 100.0f}) pushTo(depth);
    player.Step();
    EXPECT_EQ(player.CountEvents("sound PumpStroke"), 1);
    // These lifts are 40 pixels at first (100 to 60) and then 50 (110 to 60), enough for new
    // strokes, and with the earlier one they complete the pump.
    for (int stroke = 0; stroke < 3; ++stroke) {
      pushTo(60);
      pushTo(110);
    }
    player.Release();
    EXPECT_TRUE(pump.IsActivityCompleted());
    WaitUntilFree(player);
    EXPECT_EQ(pointer.Target()->name, "King");
  });
}

/// A close-up frames its game, not the creature, which may stand near the screen's side.
TEST(Quests, ThePointerStaysWhollyOnScreenInAClose_up) {
  Play({.scene = "Jungle"}, [](Player& player) {
    WaitUntilFree(player);
    player.Tap(PixelOf(FindObject("Zones/Main/Flowers")->Position()));
    player.Wait(5);
    QuestPointer& pointer = *Scenes::FindComponent<QuestPointer>();
    // The sensei waits far off beyond the creature's side of the close-up.
    Scenes::FindComponent<QuestSensei>()->Owner().SetPosition(CreaturePosition() + Vec3(-40, 0, 0));
    player.Wait(2);
    // Stops the test if the pointer is not pointing, since the bounds below would then prove
    // nothing about the arrow.
    ASSERT_EQ(pointer.State(), QuestPointerState::Pointing);
    const auto arrow = ScreenRectOf(pointer.Owner());
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->min.x >= 0 && arrow->min.y >= 0 && arrow->max.x <= Screen::Size().x &&
                arrow->max.y <= Screen::Size().y)
        << arrow->min.x << ", " << arrow->min.y << " to " << arrow->max.x << ", " << arrow->max.y;
  });
}

TEST(Quests, TheKingsRingFillsOnlyWithQuickTapsAndIsOfferedAgainOnTheNextLoad) {
  PlayQuests([](Player& player) {
    QuestKing& king = *Scenes::FindComponent<QuestKing>();
    const Ref<SpeechBubble> bubble = Scenes::FindComponent<SpeechBubble>();
    EXPECT_TRUE(bubble->IsShowingInfo());
    FloatyPumpQuest& pump = AcceptQuest(player, king);
    EXPECT_FALSE(bubble->IsShowingInfo());

    WalkToPump(player, pump);
    // Eight taps with 0.7 seconds after each are too slow: the activity must still be unfinished
    // and the creature still held at the pump.
    for (int tap = 0; tap < 8; ++tap) {
      WorkPump(player, pump);
      player.Wait(0.7f);
    }
    EXPECT_TRUE(pump.IsActivityInProgress());
    EXPECT_FALSE(CanWalk());

    DoQuests(player);
    EXPECT_TRUE(Object::Find("KingsPump/Award/Prize"));
    EXPECT_FALSE(bubble->Owner().IsActive());
    EXPECT_NE(ReadSave("CharacterData_saved.json"), "");
    // Looks the pointer up afresh on each poll, because the wait is for the component itself to
    // disappear.
    player.WaitUntil("the pointer to go", [] { return !Scenes::FindComponent<QuestPointer>(); });
  });

  PlayQuests([](Player& player) {
    const Ref<QuestKing> king = Scenes::FindComponent<QuestKing>();
    const Ref<SpeechBubble> bubble = Scenes::FindComponent<SpeechBubble>();
    // Stops 8 units short of the king, leaving ground the creature would visibly cover if the tap
    // on the bubble made it walk.
    WalkTo(player, king->Owner().Position() - FORWARD * 8.0f);
    EXPECT_TRUE(king->HasAvailableQuest());

    const Vec3 stood = CreaturePosition();
    player.Tap(PixelOf(bubble->Owner().Position() + UP * 1.5f));
    WaitUntilFree(player);
    player.Wait(0.5f);
    EXPECT_FALSE(bubble->IsShowingInfo());
    EXPECT_EQ(CreaturePosition(), stood);
    // It is still the one cue to go to him.
    player.WaitUntil(
        "the bubble to call again", [&] { return bubble->IsShowingInfo(); }, 4);
    // Checked again after the wait, to catch a walk that starts late.
    EXPECT_EQ(CreaturePosition(), stood);
  });
}

TEST(Quests, AKingWithTwoQuestsCallsAgainAndLeadsToTheNearestUntakenPart) {
  Play({.scene = "QuestsInTurn", .usesTestAssets = true}, [](Player& player) {
    QuestKing& king = *Scenes::FindComponent<QuestKing>();
    const Ref<SpeechBubble> bubble = Scenes::FindComponent<SpeechBubble>();
    // Ends the walk as soon as the king has a current quest: coming near is enough to take it,
    // with no tap on him.
    WalkTo(player, king.Owner().Position() - RIGHT * 3.0f, {.until = [&] { return !!king.CurrentQuest(); }});
    WaitUntilFree(player);
    EXPECT_FALSE(bubble->IsShowingInfo());
    EXPECT_EQ(king.ClosestTargetLocation()->name, "Near");
    Object::Find("Near")->SendMessage("CompletePart");
    EXPECT_EQ(king.ClosestTargetLocation()->name, "Far");

    // Completes the quest directly while "Far" is still untaken, so the target moves to the king
    // for his second quest.
    king.CurrentQuest()->Complete();
    player.Wait(0.5f);
    EXPECT_EQ(king.ClosestTargetLocation()->name, "King");
    EXPECT_GT(bubble->Owner().LocalScale().x, 1);
    // This one has neither parts nor places for the camera to visit.
    DoQuests(player);
    // Between quests the bubble only hides its info; with none left its whole object is inactive.
    EXPECT_FALSE(bubble->Owner().IsActive());
  });
}

TEST(Quests, BothCanBeDoneOnTheJungle) {
  Play({.scene = "Jungle"}, [](Player& player) {
    DoQuests(player);
    EXPECT_EQ(player.CountEvents("sound FloatyFull"), 2);
  });
}

}  // namespace
}  // namespace playtest
