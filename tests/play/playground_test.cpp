/*
 * Plays a small test scene by chosen gestures and by a monkey. The second test compares two runs
 * through files, since each run is a separate process.
 */
#include "engine/render/rendering.h"
#include "play.h"
#include "playtest/journeys/walking.h"
#include "playtest/monkey.h"

namespace playtest {
namespace {

const PlayOptions PLAYGROUND{.game = {.width = 640, .height = 360}, .scene = "Playground", .usesTestAssets = true};

TEST(Playground, EverythingAnswersAFinger) {
  Play(PLAYGROUND, [](Player& player) {
    WalkTo(player, {-5, 0, -4});

    player.Tap("PlaygroundButton");
    player.WaitUntilGone("Fountain");
    EXPECT_EQ(player.CountEvents("sound ClickGeneric"), 1);

    const Vec2 shelf = Target("Shelf").pixel;
    const float top = ScreenRectOf(*FindObject("Items"))->min.y;
    // The drag goes 60 pixels towards smaller y, and the items must follow by more than 30: from a
    // top edge at 200 to below 170.
    player.Drag(shelf, shelf - Vec2(0, 60));
    EXPECT_LT(ScreenRectOf(*FindObject("Items"))->min.y, top - 30);
  });
}

TEST(Playground, TheSameInputEndsInTheSameTreeWhetherOrNotFramesAreDrawn) {
  for (const bool draws : {false, true}) {
    // Each run starts afresh: without the place that the one before saved, nor the good copy that holds it too.
    for (const char* file : {"CharacterData_saved.json", "CharacterData_saved.json.good"}) WriteSave(file, "");
    Play(PLAYGROUND, [draws](Player& player) {
      Monkey monkey(player);
      for (int i = 0; i < 30; ++i) {
        monkey.Play(1);
        if (draws) Rendering::DrawFrame();
      }
      // Two names, so that the second run does not overwrite the first one's tree.
      WriteSave(draws ? "drawn.txt" : "undrawn.txt", DescribeTree());
    });
  }
  // ReadSave gives an empty string for a missing file, so without this check two missing trees
  // would count as equal.
  EXPECT_THAT(ReadSave("drawn.txt"), testing::HasSubstr("Wuffet"));
  EXPECT_EQ(ReadSave("drawn.txt"), ReadSave("undrawn.txt"));
}

}  // namespace
}  // namespace playtest
