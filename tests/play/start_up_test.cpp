/*
 * Starts the game from prepared saves and checks where it lands: on the title after the splash, at
 * the place last saved, or at Home when the saved scene will not do. Further tests close or leave
 * the game, show the loading overlay, tap hidden gestures and count a hint's taps. Play without a
 * scene goes through the splash and the title, where StartPlaying takes over, while a named scene
 * opens directly. Saves outlast a Play, so a later run in the same test reads what the earlier one
 * wrote, and loops that need a fresh start clear them.
 */
#include <csignal>
#include <regex>

#include "core/foundation/config.h"
#include "core/scene_flow/loading_canvas.h"
#include "core/wallet/wallet.h"
#include "engine/audio/sound_listener.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "play.h"
#include "playtest/journeys/walking.h"
#include "presentation/hints/ui_hint.h"
#include "world/rewards/gem.h"

namespace playtest {
namespace {

constexpr auto CHARACTER_FILE = "CharacterData_saved.json";

/// Play opens the first run until it is done.
void FinishTheFirstRun() { WriteSave("AchievementData_saved.json", R"({"tutorialCompleted":true})"); }

void SaveLastScene(std::string_view scene) {
  FinishTheFirstRun();
  // Doubled braces are how fmt writes a single one: "Home" gives
  // {"playerData":{"lastScene":"Home"}}. The name goes in unescaped, so it must hold no quotes or
  // backslashes.
  WriteSave(CHARACTER_FILE, fmt::format(R"({{"playerData":{{"lastScene":"{}"}}}})", scene));
}

std::string DiamondBarText() { return FindObject("DiamondBar")->GetComponentInChildren<Label>()->text; }

void CollectDiamond(Player& player) {
  // Read before the gem falls, because the wait compares the bar's text with this number plus one:
  // from a balance of 0 the bar must come to read "1".
  const int before = core::Wallet::Instance()->DiamondBalance();
  world::Gem::Shower(CreaturePosition(), 1);
  player.WaitUntil("the bar to count it", [&] { return DiamondBarText() == std::to_string(before + 1); });
}

// A desktop session that ends sends one of these: the game closes as if its window had been closed, and saves so.
TEST(StartUp, ASignalToEndClosesTheGameAsItsWindowDoes) {
  constexpr Vec3 SPOT{58, 0, -30};
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    ClearSaves();
    WriteSave("AchievementData_saved.json", R"({"tutorialCompleted": true})");
    WriteSave("HomeIslandData_saved.json", R"({"visited": true})");
    Play({.scene = "Home"}, [&](Player& player) {
      WaitUntilFree(player);
      WalkTo(player, SPOT);
      std::raise(signal);
      player.Wait(1);
      // Closing the game ends the callback during the wait above, so this line runs only if the
      // signal was ignored.
      ADD_FAILURE() << "The game did not close";
    });
    EXPECT_THAT(ReadSave("CharacterData_saved.json"), testing::HasSubstr(R"("lastScene":"Home")"));
    Play({.scene = "Home"}, [&](Player& player) {
      WaitUntilFree(player);
      EXPECT_LT(glm::distance(CreaturePosition(), SPOT), 1.5f);
    });
  }
}

TEST(StartUp, TheSplashLeadsToTheMenuWithoutWritingASave) {
  Play([](Player& player) {
    player.WaitForScene("Intro");
    EXPECT_GE(Time::Now(), 3);
    player.Step();
    EXPECT_EQ(Scenes::FindComponents<SoundListener>().size(), 1u);
    EXPECT_EQ(player.CountEvents("sound TitleScreen"), 1);
  });
  EXPECT_EQ(ReadSave(CHARACTER_FILE), "");
}

TEST(StartUp, PlayResumesWhereTheWindowWasClosed) {
  FinishTheFirstRun();
  Play([](Player& player) {
    StartPlaying(player);
    SailTo(player, "Desert");
    // Within sight of a ship the creature would start on its deck.
    const Vec3 landing = CreaturePosition();
    // Tries up to twelve directions, 30 degrees apart, and walks to the first point 20 units from
    // the landing that can be reached.
    for (int degrees = 0; degrees < 360; degrees += 30) {
      const Vec3 inland = landing + FromEuler({0, degrees, 0}) * FORWARD * 20.0f;
      if (!CanReach(inland)) continue;
      WalkTo(player, inland);
      break;
    }
    // Kept in a file of its own for the next run to read. Both positions are compared as formatted
    // text, so the creature must come back to the very same spot, not just near it.
    WriteSave("spot.txt", fmt::format("{}", CreaturePosition()));
  });
  Play([](Player& player) {
    StartPlaying(player);
    EXPECT_EQ(Scenes::Active().Name(), "Desert");
    EXPECT_EQ(fmt::format("{}", CreaturePosition()), ReadSave("spot.txt"));
  });

  // Saved behind the cupboard, where a child would not find it, it comes back near there and in sight.
  const Vec3 behind{24, 0, 55.5f};
  // Only the position is replaced, so the saved scene stays Desert. The pattern stops at the first
  // closing brace, which is enough while the position holds no nested object. The new text reads
  // "lastSeenPosition":{"x":24,"y":0,"z":55.5}.
  WriteSave(CHARACTER_FILE,
            std::regex_replace(ReadSave(CHARACTER_FILE), std::regex(R"("lastSeenPosition":\{[^}]*\})"),
                               fmt::format(R"("lastSeenPosition":{{"x":{},"y":0,"z":{}}})", behind.x, behind.z)));
  Play([&](Player& player) {
    StartPlaying(player);
    const Object& cupboard = *FindObject("WardrobePlace/Closet");
    // Multiplying by (1, 0, 1) drops the cupboard's height, so the distance is measured along the
    // ground. If the cupboard is moved, this stops the test before the checks below lose their
    // meaning.
    ASSERT_LT(glm::distance(cupboard.Position() * Vec3(1, 0, 1), behind), 4.0f) << "the spot lies just behind it";
    const Vec3 back = CreaturePosition();
    EXPECT_LT(glm::distance(back, behind), 10.0f);
    // A smaller z is in front of the cupboard. Otherwise the creature may stand beside it, as long
    // as a point 1.4 above its feet falls outside the cupboard's rectangle on the screen.
    const bool isInFront = back.z < cupboard.Position().z - 0.5f;
    EXPECT_TRUE(isInFront || !ScreenRectOf(cupboard)->Contains(PixelOf(back + Vec3(0, 1.4f, 0))));
  });
}

TEST(StartUp, ASaveThatNamesNoSceneOpensHome) {
  SaveLastScene("Atlantis");
  Play([](Player& player) {
    StartPlaying(player);
    EXPECT_EQ(player.CountEvents("log info Tried to load non existing scene: Atlantis"), 1);
    EXPECT_EQ(Scenes::Active().Name(), "Home");
  });
}

// Scenes where the creature never saves: opened as its place, the first two led back to the title for good.
TEST(StartUp, ASaveThatNamesASceneWhereTheCreatureDoesNotLiveOpensHome) {
  for (const char* scene : {"Launch", "Intro", "Container", "Raft"}) {
    SCOPED_TRACE(scene);
    // The run before may have saved Home as the last scene, which would hide a failure with the
    // next name.
    ClearSaves();
    SaveLastScene(scene);
    Play([](Player& player) {
      StartPlaying(player);
      EXPECT_EQ(Scenes::Active().Name(), "Home");
      WaitUntilFree(player);
    });
  }
}

TEST(StartUp, EscapeSavesAndLeavesForTheMenuAndTheNextBarStillCounts) {
  FinishTheFirstRun();
  Play([](Player& player) {
    StartPlaying(player);
    WaitUntilFree(player);
    CollectDiamond(player);
    player.PressKey("Escape");
    player.WaitForScene("Intro");
    player.Wait(1);
    // The first bar is gone with its scene, so the one found after the return is new. It must
    // start from the balance of 1 and still count the next diamond, and the second run then reads
    // 2 from the save.
    EXPECT_FALSE(FindObject("DiamondBar"));

    StartPlaying(player);
    WaitUntilFree(player);
    EXPECT_EQ(DiamondBarText(), "1");
    CollectDiamond(player);
  });
  Play([](Player& player) {
    StartPlaying(player);
    player.WaitUntil("the saved balance", [] { return DiamondBarText() == "2"; });
  });
}

TEST(StartUp, EscapeIsIgnoredUnderTheOverlay) {
  Play({.scene = "Jungle"}, [](Player& player) {
    WaitUntilFree(player);
    core::LoadingCanvas::EnableOverlay(core::Island::Home, {});
    player.PressKey("Escape");
    // Leaves time for a trip to the menu to happen, so that still being in Jungle shows the key
    // was ignored.
    player.Wait(3);
    EXPECT_EQ(Scenes::Active().Name(), "Jungle");
  });
}

/// Home has no picture of its own: the way home shows the island being left.
TEST(StartUp, TheWayHomeShowsTheIslandBeingLeft) {
  for (const auto& [island, picture] :
       {std::pair{"Jungle", "ui/overlays/jungle"}, std::pair{"Desert", "ui/overlays/desert"}}) {
    SCOPED_TRACE(island);
    Play({.scene = island}, [&](Player& player) {
      WaitUntilFree(player);
      core::LoadingCanvas::EnableOverlay(core::Island::Home, {});
      player.Wait(0.5f);
      const Ref<Object> postcard = core::LoadingCanvas::Instance()->Owner().FindChild("Postcard");
      ASSERT_TRUE(postcard && postcard->IsActive());
      EXPECT_EQ(postcard->GetComponent<Image>()->picture.Name(), picture);
    });
  }
}

/// On the title the back key asks whether to quit, until Play has begun the trip: then no question follows the child.
TEST(StartUp, OnTheTitleTheBackKeyAsksToQuitOnlyUntilPlayIsPressed) {
  SaveLastScene("Home");
  Play([](Player& player) {
    player.WaitForScene(app::MENU_SCENE);
    player.WaitUntilShown("PlayButton");
    player.PressKey("Escape");
    player.WaitUntilShown("QuitQuestion/Panel/NoButton");
    player.Tap("QuitQuestion/Panel/NoButton");
    player.WaitUntilGone("QuitQuestion");

    player.Tap("PlayButton");
    // The presses come about 0.2, 0.4 and 0.6 seconds after Play is tapped, to fall while the trip
    // is under way.
    for (int press = 0; press < 3; ++press) {
      player.Wait(0.2f);
      player.PressKey("Escape");
    }
    player.WaitUntil("the menu to close", [] { return Scenes::Active().Name() != app::MENU_SCENE; });
    player.Wait(1);
    EXPECT_FALSE(FindObject("QuitQuestion"));
    EXPECT_EQ(player.CountEvents("platform 16"), 1);
  });
}

TEST(StartUp, TheHiddenGesturesSwitchDebugModeAndTheHud) {
  const auto tapEdges = [](Player& player, std::string_view edges) {
    // Each letter is a tap 5 pixels from the left or right edge at half height: "LLRLRR" taps x at
    // 5, 5, 1275, 5, 1275, 1275. The order matters, as the mirrored sequence switches the HUD
    // instead of debug mode.
    for (const char edge : edges) player.Tap(Vec2(edge == 'L' ? 5 : 1275, 360));
    player.Wait(1);
  };
  Play({.scene = "WalkingGround", .usesTestAssets = true}, [&](Player& player) {
    player.WaitUntilShown("DiamondBar");
    tapEdges(player, "LLRLRR");
    EXPECT_TRUE(core::Config::DEBUG);
    tapEdges(player, "RRLRLL");
    EXPECT_FALSE(IsShown("DiamondBar"));
    tapEdges(player, "RRLRLL");
    EXPECT_TRUE(IsShown("DiamondBar"));
  });
}

TEST(StartUp, AHintHandPlaysAsOftenAsAskedAndThenGoes) {
  using presentation::UIHint;
  Play({.scene = "WalkingGround", .usesTestAssets = true}, [](Player& player) {
    const Ref<UIHint> hint = Template<UIHint>::Find(UIHint::TEMPLATE).Instantiate();
    hint->Initialize();
    hint->PlayTap(FindObject("Spot_1"), 0.5f, 2);
    int plays = 0;
    // The hint turns false once its object is gone, which ends the loop; the patience limit ends
    // it if the hand never leaves, and the last check then fails.
    for (bool wasTapping = false; hint && Time::Now() < Player::PATIENCE; player.Step()) {
      const bool isTapping = hint->State() == presentation::UIHintState::TAP;
      // A play is counted only on the step where tapping begins, however many steps it lasts: tap,
      // tap, other, tap makes 2.
      plays += isTapping && !wasTapping;
      wasTapping = isTapping;
    }
    EXPECT_EQ(plays, 2);
    EXPECT_FALSE(hint);
  });
}

}  // namespace
}  // namespace playtest
