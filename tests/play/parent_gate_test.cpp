#include "playtest/journeys/parent_gate.h"

#include "engine/ui/label.h"
#include "play.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

TEST(ParentGate, AGrownUpGetsThroughInEitherLanguageAndAChildDoesNot) {
  struct Case {
    const char* language;
    Vec2 size;
    const char* title;
  };
  for (const auto& [language, size, title] :
       {Case{"English", {1280, 720}, "Ask a grown-up"}, Case{"Chinese", {720, 1280}, "家长验证"}}) {
    WriteSave("settings.yaml", fmt::format("language: {}\n", language));
    const bool isWide = size.x > size.y;
    const PlayOptions options{.game = {.width = static_cast<int>(size.x), .height = static_cast<int>(size.y)},
                              .scene = isWide ? "ParentGateL" : "ParentGateP",
                              .usesTestAssets = true};
    Play(options, [isWide, title](Player& player) {
      player.WaitUntilShown("Target");
      EXPECT_EQ(FindObject("Container/Title")->GetComponent<Label>()->text, title);
      const std::vector<int> digits = GateDigits();
      ASSERT_EQ(digits.size(), 3u);

      // A child taps the keys one above.
      std::vector<int> guess;
      for (int digit : digits) guess.push_back((digit + 1) % 10);
      TapDigits(player, guess);
      player.Wait(0.5f);
      EXPECT_EQ(player.CountEvents("sound wrong"), 1);
      EXPECT_EQ(player.CountEvents("sound award"), 0);
      EXPECT_EQ(GateDigits(), digits);

      TapDigits(player, digits);
      player.WaitUntilGone(isWide ? "ParentControlL" : "ParentControlP");
      EXPECT_EQ(player.CountEvents("sound award"), 1);
    });
  }
}

TEST(ParentGate, TheCloseControlLeavesIt) {
  Play({.scene = "ParentGateL", .usesTestAssets = true}, [](Player& player) {
    player.WaitUntilShown("Target");
    player.Tap("Container/Close");
    player.WaitUntilGone("ParentControlL");
    EXPECT_EQ(player.CountEvents("sound close"), 1);
    EXPECT_EQ(player.CountEvents("sound award"), 0);
  });
}

}  // namespace
}  // namespace playtest
