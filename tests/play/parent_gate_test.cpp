/*
 * Plays the gate that asks for digits, first as a scene of its own and then in front of the
 * buttons that lead out of the game. GateDigits supplies the answer of the moment and TapDigits
 * enters it, so a wrong guess can be derived from the right one. Results are read from the
 * player's event log, where sounds and platform requests are counted. Settings and saves are
 * written before Play, because the run that reads them starts there.
 */
#include "playtest/journeys/parent_gate.h"

#include "engine/ui/label.h"
#include "play.h"
#include "playtest/journeys/walking.h"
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
    // The shape picks the whole set of names: 1280x720 plays ParentGateL and waits on
    // ParentControlL, 720x1280 plays ParentGateP and waits on ParentControlP.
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
      // The remainder keeps each guess on a single digit key and still different from the right
      // one: 3, 9, 0 becomes 4, 0, 1.
      for (int digit : digits) guess.push_back((digit + 1) % 10);
      TapDigits(player, guess);
      player.Wait(0.5f);
      // One sound for three taps: the guess is judged as a whole, not digit by digit.
      EXPECT_EQ(player.CountEvents("sound wrong"), 1);
      EXPECT_EQ(player.CountEvents("sound award"), 0);
      // A wrong guess must not change the question, and the same digits are entered next.
      EXPECT_EQ(GateDigits(), digits);

      TapDigits(player, digits);
      player.WaitUntilGone(isWide ? "ParentControlL" : "ParentControlP");
      EXPECT_EQ(player.CountEvents("sound award"), 1);
    });
  }
}

/// Every way out of the game that a child's finger finds on the title and at home: a web page, the store's games page
/// and the store's rating page.
TEST(ParentGate, StandsBeforeEveryLinkOutOfTheGame) {
  struct Case {
    const char* settings;
    const char* scene;
    const char* button;
    const char* request;
  };
  // Each request stops partway through its event, so the rest of an address may change without
  // touching the table.
  for (const auto& [settings, scene, button, request] : {
           Case{"{channel: OPPO}", "Intro", "PrivacyButton", "platform 1 \"https://policy."},
           Case{"{channel: OPPO}", "Intro", "TermsButton", "platform 1 \"https://www."},
           Case{"{channel: OPPO}", "Intro", "MoreExcitingButton", "platform 7000"},
           Case{"{rating: {ifButtShow: true, buttCloseCountdown: 3}}", "Home", "RatePanel", "platform 1 \"market://"},
       }) {
    SCOPED_TRACE(button);
    WriteSave("settings.yaml", settings);
    const bool isHome = std::string_view(scene) == "Home";
    if (isHome) WriteSave("HomeIslandData_saved.json", R"({"visited": true})");
    // Home is launched directly as the scene, while the title is reached by an ordinary launch
    // with default options.
    Play(isHome ? PlayOptions{.scene = scene} : PlayOptions{}, [&](Player& player) {
      player.WaitForScene(scene);
      player.WaitUntil("the button", [&] {
        const Ref<Object> shown = FindObject(button);
        // Being active is not enough: the scale must be exactly 1, so a button that is still
        // changing size is not tapped.
        return shown && shown->IsActive() && shown->LocalScale().x == 1;
      });
      if (isHome) WaitUntilFree(player);
      const auto openGate = [&] {
        player.Tap(button);
        player.WaitUntilShown("Container/Target");
        player.WaitUntilGone("ParentControlL/Mask");
      };

      // A child's tap opens only the gate, and closing it opens nothing.
      openGate();
      EXPECT_EQ(player.CountEvents(request), 0);
      player.Tap("Container/Close");
      player.WaitUntilGone("ParentControlL");
      player.Wait(1);
      // The second of waiting before this count catches a request that is sent late, after the
      // gate has gone.
      EXPECT_EQ(player.CountEvents(request), 0);

      openGate();
      TapDigits(player, GateDigits());
      player.WaitUntilGone("ParentControlL");
      // The count runs over the whole run, so 1 also shows that the first, closed gate added
      // nothing.
      EXPECT_EQ(player.CountEvents(request), 1);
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
