/*
 * Plays gift boxes and the daily calendar through whole game sessions, checking that a kill, a
 * pause, Escape or a restart neither loses a reward nor gives it twice. A test typically writes
 * save files, runs a session with Play, then plays again on what the first session left on disk.
 * Seeds therefore have to be written before Play, and a kill is armed just before the action whose
 * writes it should cut. Box, Diamonds, StatusOf and RobotCount look at the running game, while
 * ReadSave and CensusLines look at the saves.
 */
#include "playtest/journeys/gifts.h"

#include "core/camera/camera_controller.h"
#include "core/saves/game_data.h"
#include "core/wallet/wallet.h"
#include "engine/render/world_text.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
#include "engine/storage/journal.h"
#include "engine/storage/safe_file.h"
#include "home/daily_bonus/daily_bonus_panel.h"
#include "home/gifts/home_gift_box.h"
#include "home/hatching/hatchbot9000.h"
#include "play.h"
#include "playtest/census.h"
#include "playtest/journeys/village.h"
#include "playtest/journeys/walking.h"

namespace playtest {
namespace {

using core::GameData;
using home::DailyBonusPanel;
using testing::HasSubstr;
using enum core::ResidentData::ResidentStatus;

constexpr auto HOME_FILE = "HomeIslandData_saved.json";
constexpr auto CHARACTER_FILE = "CharacterData_saved.json";
// A JSON member without outer braces, so that the seeds can join it with others. It is passed to
// fmt as an argument, which is why its braces are not doubled. The values are those the calendar
// holds once its last day is claimed, as SixDatesGiveSixCreatures checks, so no calendar gets in
// the way of the box tests.
constexpr auto NO_CALENDAR = R"("dailyBonusData": {"upcomingIndex": -1, "allDailyBonusTaken": 1})";
// Puts the creature about 6 units from the standing box of SeedStandingBox: 3.3 along x and 5
// along z.
constexpr auto AT_THE_JUNGLE_QUAY =
    R"("playerData": {"lastScene": "Home", "lastSeenPosition": {"x": 55, "y": 0, "z": -34}})";

/// Two diamonds and Koala, to wait 54 s.
void SeedCarriedBox() {
  WriteSave(HOME_FILE, R"({"visited": true})");
  // Doubled braces come out of fmt as single ones; the two bare pairs at the end take the calendar
  // and the position.
  WriteSave(CHARACTER_FILE, fmt::format(R"({{"carryingItemsData": {{"totalItems": 1, "boxes": [{{"isVisible": true,
      "boxData": {{"eggSkinName": "Koala", "giftSkinName": "Jungle", "acc": "10", "unlockDuration": 180}}}}]}}, {}, {}}})",
                                        NO_CALENDAR, AT_THE_JUNGLE_QUAY));
}

/// A box whose wait is long over.
void SeedStandingBox(std::string_view contents, std::string_view timestamp = "01/01/2026 10:00:00") {
  WriteSave(CHARACTER_FILE, fmt::format("{{{}, {}}}", NO_CALENDAR, AT_THE_JUNGLE_QUAY));
  // The contents are the bare members of boxData, and the triple braces wrap them in an object.
  // The timestamp goes in unchecked, so a test can also save text that is no date.
  WriteSave(HOME_FILE, fmt::format(R"({{"visited": true, "giftsData": [{{"position": {{"x": 58.3, "y": 0, "z": -29}},
      "boxData": {{{}}}, "timestamp": "{}", "dur": 54}}]}})",
                                   contents, timestamp));
}

// An index of 1 makes FireFox the next creature, and claiming it moves the index to 2. Both files
// are overwritten, so a loop can call this again for a fresh start.
void SeedCalendar(int upcomingIndex) {
  WriteSave(HOME_FILE, R"({"visited": true})");
  WriteSave(CHARACTER_FILE, fmt::format(R"({{"dailyBonusData": {{"upcomingIndex": {}}}}})", upcomingIndex));
}

// The day is padded to two digits, so 2 becomes "06/02/2026 10:00:00". It has to be a real day of
// June, because the parsed result is dereferenced directly.
PlayOptions OnDay(int day, std::string scene) {
  return {.now = *DateTime::Parse(fmt::format("06/{:02}/2026 10:00:00", day)), .scene = std::move(scene)};
}

// Counts finished renames of whichever file is saved, from this call on: with 2, the first rename
// passes and the second kills. Writes made before the call do not count, so arm it right before
// the action under test. The count starts at 1; for 0 the countdown would skip past its mark.
void KillAfterWrites(int count) {
  SafeFile::Watch([count](const std::filesystem::path&, SafeFile::Step step) mutable {
    if (step == SafeFile::Step::Renamed && --count == 0) Kill();
  });
}

/// What the census finds, also where it fails: the seeds hold none of the calendar's creatures, which it misses.
std::string CensusLines() {
  // A failed census throws, and its message is returned in place of the report, so that callers
  // can look for a creature's line in either. Exceptions of other types still pass through.
  try {
    return Census::Take(Folders::Persistent());
  } catch (const PlayFailure& failure) {
    return failure.what();
  }
}

auto StatusOf(const std::string& skin) { return GameData::GetResidentData(skin)->Status(); }
int Diamonds() { return core::Wallet::Instance()->DiamondBalance(); }
// Searched anew at each call, so the result turns null once the box is gone; tests use that both
// as a check and as a loop condition.
Ref<Object> Box() { return FindObject("@HomeGiftBox"); }
std::size_t RobotCount() { return Scenes::FindComponents<home::Hatchbot9000>().size(); }

// Also where the journal of that step is damaged by hand after the kill, so that it finishes nothing: the box then
// stands at home and is still carried.
TEST(Gifts, AKillAsACarriedBoxLandsNeitherLosesNorDeliversItTwice) {
  for (const bool isJournalDamaged : {false, true}) {
    SCOPED_TRACE(isJournalDamaged);
    SeedCarriedBox();
    Play({.scene = "Home"}, [](Player& player) {
      // The kill comes at the write of the home file that first holds Koala, which is the moment
      // when the box has landed but its removal from the basket may not be saved yet.
      KillOnceWritten(HOME_FILE, [] { return ReadSave(HOME_FILE).find("Koala") != std::string::npos; });
      player.Wait(3);
      // Reached only if the kill never came, which means the box did not land within the 3
      // seconds.
      ADD_FAILURE() << "The box lands as Home opens";
    });
    if (isJournalDamaged) WriteSave(Journal::FILE_NAME, "HomeIslandData_saved.json\n9999\n");
    Play({.scene = "Home"}, [](Player& player) {
      // The line breaks on both sides demand that this is Koala's whole line, so a second place
      // listed after the first would fail the match.
      EXPECT_THAT(CensusLines(), HasSubstr("\nKoala: in a gift at home\n"));
      player.Wait(3);
      // The object in the scene, the saved record and the basket are checked separately, since a
      // box delivered twice could show in just one of them.
      EXPECT_EQ(Scenes::FindComponents<home::HomeGiftBox>().size(), 1u);
      EXPECT_EQ(GameData::GetHomeIslandBoxes().size(), 1u);
      EXPECT_TRUE(GameData::GetCarryingItemsData()->boxes.empty());
    });
  }
}

TEST(Gifts, ACarriedBoxLandsWaitsOverARestartAndPays) {
  SeedCarriedBox();
  Play({.scene = "Home"}, [](Player& player) {
    player.Wait(2);
    EXPECT_LT(glm::distance(Box()->Position(), FindObject("Gifts/JungleBoxes/Left")->Position()), 0.01f);
    // Two seconds into a wait of 54, the timer should read about 00:52. Matching only "00:5"
    // leaves room for anything from 50 to 59 seconds.
    EXPECT_THAT(FindObject("HomeGiftBox/Timer/Time")->GetComponent<WorldText>()->text, HasSubstr("00:5"));
    EXPECT_TRUE(GameData::GetCarryingItemsData()->boxes.empty());
    Kill();
  });
  Play({.scene = "Home"}, [](Player& player) {
    OpenGiftBox(player, Box());
    // OpenGiftBox has to sit out the rest of the wait first; a clock past 50 shows that the
    // restart did not cut it short.
    EXPECT_GT(Time::Now(), 50);
    EXPECT_EQ(Diamonds(), 2);
    EXPECT_EQ(StatusOf("Koala"), WAITING_TO_HATCH);
    EXPECT_FALSE(Box());
    WaitUntilFree(player);
    player.WaitUntilShown("HomeButton");
  });
  // Read after the session has ended, so this checks what reached the disk and not what the game
  // held in memory.
  EXPECT_THAT(ReadSave(HOME_FILE), Not(HasSubstr("boxData")));
}

TEST(Gifts, OnlyAPaidVideoEndsTheWait) {
  SeedCarriedBox();
  Play({.scene = "Home"}, [](Player& player) {
    using platform::VideoOutcome;
    player.Wait(2);
    WalkToGiftBox(player, Box());
    player.Tap(*Box());
    player.Wait(1);
    player.Tap("PopupGiftBoxAD/Panel/CloseButton");
    player.WaitUntilGone("@PopupGiftBoxAD");
    WaitUntilFree(player);

    // The second tap comes while the popup of the first is up or opening, and must not stack
    // another: the loop below asserts exactly one.
    player.Tap(*Box());
    player.Wait(1);
    player.Tap(*Box());
    // The order matters. Unavailable and Skipped must leave the popup open, which the next pass
    // asserts before tapping its button again; Paid comes last because it closes the popup.
    for (const VideoOutcome outcome : {VideoOutcome::Unavailable, VideoOutcome::Skipped, VideoOutcome::Paid}) {
      ASSERT_EQ(Object::FindAll("PopupGiftBoxAD").size(), 1u);
      player.SetVideoOutcome(outcome);
      player.Tap("PopupGiftBoxAD/Panel/WatchButton");
      player.Wait(5);
    }
    EXPECT_FALSE(FindObject("@PopupGiftBoxAD"));
    // The paid video ends the wait but does not open the box, which still stands there to be
    // tapped.
    EXPECT_TRUE(Box()->GetComponent<home::HomeGiftBox>()->IsReadyToOpen());
    WaitUntilFree(player);
  });
  EXPECT_THAT(ReadSave(HOME_FILE), HasSubstr("06/15/2026 09:40"));
}

TEST(Gifts, OddBoxesOpenAndClose) {
  // Each row gives the members of boxData, the diamonds expected from them and, unless null, the
  // egg that must reach a robot. One dress-up item counts as one diamond: "1" with an item pays 2.
  // An egg of an unknown creature adds nothing, so "1" with Nobody pays 1.
  const struct {
    const char* contents;
    int diamonds;
    const char* egg = nullptr;
  } BOXES[] = {
      {R"("acc": "101")", 3},
      {R"("acc": "1", "dressUpItems": [{}])", 2},
      {R"("acc": "1", "eggSkinName": "Nobody")", 1},
      {R"("acc": "0")", 0},
      // More awards beside an egg than the box has places: the egg keeps one.
      {R"("acc": "11", "dressUpItems": [{}], "eggSkinName": "Koala")", 2, "Koala"},
  };
  for (const auto& box : BOXES) {
    SCOPED_TRACE(box.contents);
    // Without the last row's good copy, which would take the place of a file that needs mending.
    ClearSaves();
    // The timestamp cannot be parsed, and the box must open all the same.
    SeedStandingBox(box.contents, "no date");
    Play({.scene = "Home"}, [&](Player& player) {
      OpenGiftBox(player, Box());
      EXPECT_EQ(Diamonds(), box.diamonds);
      if (box.egg) EXPECT_EQ(StatusOf(box.egg), WAITING_TO_HATCH);
      EXPECT_TRUE(GameData::GetHomeIslandBoxes().empty());
      WaitUntilFree(player);
      Kill();
    });
  }
}

TEST(Gifts, NoKillDuringDeliveryOrOpeningLosesTheEggOrLeavesItInTheBox) {
  // Koala in one place alone, as the census finds it.
  const auto census = [] {
    // The pattern allows no comma between the name and the end of the line, so a list of two
    // places fails it.
    Play([](Player&) { EXPECT_THAT(CensusLines(), testing::ContainsRegex("\nKoala: [^,\n]+\n")); });
  };
  // Brings either outcome of a kill to the same end: if the egg is still in a box, the loop opens
  // it, and if a robot already has it, there is nothing to open. After that one robot, and an
  // empty basket, must remain.
  const auto expectOneKoala = [](Player& player) {
    player.Wait(2);
    while (Box()) OpenGiftBox(player, Box());
    EXPECT_EQ(StatusOf("Koala"), WAITING_TO_HATCH);
    EXPECT_EQ(RobotCount(), 1u);
    EXPECT_EQ(GameData::GetCarryingItemsData()->totalItems, 0);
    Kill();
  };
  for (const int writes : {1, 2, 3}) {
    SCOPED_TRACE(writes);
    SeedCarriedBox();
    Play({.scene = "Intro"}, [&](Player& player) {
      // The count is armed when the next scene has loaded, so writes made in Intro are not
      // counted. The hook has to be added before Home is asked for.
      Scenes::OnLoaded.Add([&](Scene&, LoadMode) { KillAfterWrites(writes); });
      Scenes::Load("Home");
      player.Wait(2);
    });
    census();
    Play(OnDay(16, "Home"), expectOneKoala);
  }
  for (const int writes : {1, 2}) {
    SCOPED_TRACE(writes);
    SeedStandingBox(R"("acc": "0", "eggSkinName": "Koala")");
    Play({.scene = "Home"}, [&](Player& player) {
      // Walking comes before arming, so that the kill falls on a write of the opening itself.
      WalkToGiftBox(player, Box());
      KillAfterWrites(writes);
      OpenGiftBox(player, Box());
    });
    census();
    Play({.scene = "Home"}, expectOneKoala);
  }
}

TEST(Gifts, TwoBoxesOfOneIdAreEachOpenedOnce) {
  // Panda on the Jungle's left rug and Koala on its right, as a file written by hand may number them.
  WriteSave(CHARACTER_FILE, fmt::format("{{{}, {}}}", NO_CALENDAR, AT_THE_JUNGLE_QUAY));
  WriteSave(HOME_FILE, R"({"visited": true, "giftsData": [
      {"position": {"x": 58.3, "y": 0, "z": -29}, "boxData": {"eggSkinName": "Panda", "acc": "0"}, "id": 0,
       "timestamp": "01/01/2026 10:00:00", "dur": 54},
      {"position": {"x": 62.7, "y": 0, "z": -29}, "boxData": {"eggSkinName": "Koala", "acc": "0"}, "id": 0,
       "timestamp": "01/01/2026 10:00:00", "dur": 54}]})");
  // Tells the boxes apart by place, since their ids are equal. They stand 4.4 units apart on x, so
  // a tolerance of 0.5 cannot match both; null means no box stands there.
  const auto boxAt = [](float x) -> Ref<Object> {
    for (const auto& box : Scenes::FindComponents<home::HomeGiftBox>()) {
      if (std::abs(box->Owner().Position().x - x) < 0.5f) return Ref<Object>(box->Owner());
    }
    return nullptr;
  };
  Play({.scene = "Home"}, [&](Player& player) {
    WaitUntilFree(player);
    // Koala's box is the second record. If opening removed the first record with id 0, Panda's
    // would vanish instead, which the next session would notice.
    OpenGiftBox(player, boxAt(62.7f));
    EXPECT_EQ(StatusOf("Koala"), WAITING_TO_HATCH);
    WaitUntilFree(player);
    Kill();
  });
  Play({.scene = "Home"}, [&](Player& player) {
    WaitUntilFree(player);
    ASSERT_EQ(GameData::GetHomeIslandBoxes().size(), 1u);
    EXPECT_EQ(GameData::GetHomeIslandBoxes().front()->boxData->eggSkinName, "Panda");
    OpenGiftBox(player, boxAt(58.3f));
    EXPECT_NE(StatusOf("Panda"), NOT_YET_FOUND);
    EXPECT_TRUE(GameData::GetHomeIslandBoxes().empty());
    WaitUntilFree(player);
  });
}

TEST(Gifts, AnAreasGiftAndTheFirstDiamondAreGivenOnce) {
  Play({.scene = "Home"}, [](Player& player) {
    WaitUntilFree(player);
    // The diamond may already have been picked up by now, in which case there is nothing to walk
    // to.
    if (const auto diamond = FindObject("InitialDiamond")) WalkTo(player, diamond->Position());
    player.WaitUntil("the diamond", [] { return !FindObject("InitialDiamond"); });
    EXPECT_EQ(Diamonds(), 1);
    OpenGiftBox(player, FindObject("Desert/DesertGift"));
    // One from the first diamond and three from the desert's gift.
    EXPECT_EQ(Diamonds(), 4);
    WaitUntilFree(player);
  });
  Play({.scene = "Home"}, [](Player& player) {
    player.Wait(0.1f);
    EXPECT_EQ(Diamonds(), 4);
    EXPECT_FALSE(FindObject("InitialDiamond"));
    EXPECT_FALSE(FindObject("Desert/DesertGift"));
    // The untouched gift must still be there, which shows that the others are missing because they
    // were taken and not because no gifts were set up.
    EXPECT_TRUE(FindObject("Ice/IceGift"));
  });
}

TEST(Gifts, TheFirstDiamondIsTakenByATapOnItsPicture) {
  Play({.scene = "Home"}, [](Player& player) {
    WaitUntilFree(player);
    const Ref<Object> diamond = FindObject("InitialDiamond");
    ASSERT_TRUE(diamond);
    // Near enough to see it, as the first landing leaves the creature.
    WalkTo(player, diamond->Position() * Vec3(1, 0, 1) + Vec3(-3, 0, 4));
    // The creature stands 3 units off on x and 4 on z, 5 in all, and must not have picked the
    // diamond up by walking: the tap below needs its picture.
    player.Wait(2);
    // A child taps the diamond where it is drawn, above its shadow: the ground under that point lies beyond it.
    player.Tap(PixelOf(*FindObject("InitialDiamond/Picture")));
    player.WaitUntil("the diamond to be taken", [] { return !FindObject("InitialDiamond"); });
    EXPECT_EQ(Diamonds(), 1);
  });
}

TEST(DailyBonus, SixDatesGiveSixCreatures) {
  const char* const SKINS[] = {"FireFox", "Panda", "SunnyBear", "DragonFluff", "CandyFluff", "FluffyLightning"};
  SeedCalendar(1);
  for (int day = 1; day <= 6; ++day) {
    const std::string skin = SKINS[day - 1];
    SCOPED_TRACE(skin);
    // The second day is claimed on an island, where the creature is carried as an egg until a
    // robot at home takes it.
    const bool isAtHome = day != 2;
    // Missed dates do not pile up.
    Play(OnDay(2 * day, isAtHome ? "Home" : "Jungle"), [&](Player& player) {
      player.Wait(3);
      ASSERT_TRUE(DailyBonusPanel::IsShowing());
      EXPECT_FALSE(CanWalk());
      WaitUntilFree(player);
      EXPECT_FALSE(core::CameraController::Instance()->IsFocusingOnTarget()) << "Free while the camera is away";
      if (!isAtHome) {
        EXPECT_TRUE(GameData::GetCarryingEggData(skin));
        SailTo(player, "Home");
        player.WaitUntil("the robot", [&] { return !GameData::GetCarryingEggData(skin); });
      }
      EXPECT_NE(StatusOf(skin), NOT_YET_FOUND);
      // The saves run on from one pass to the next, so each day adds one robot to those before it.
      EXPECT_EQ(RobotCount(), static_cast<std::size_t>(day));
      player.WaitUntilGone("Calendar");
      if (day == 1) EXPECT_TRUE(CanReach(RobotOf(skin)->Owner().Position(), 5));
    });
  }
  Play(OnDay(20, "Home"), [](Player&) {
    EXPECT_FALSE(DailyBonusPanel::IsShowing());
    EXPECT_EQ(GameData::GetDailyBonusData()->UpcomingIndex(), -1);
    EXPECT_EQ(GameData::GetDailyBonusData()->TakenAll(), 1);
  });
}

/// On a window stood upright, narrower than the shapes the game is made for, the calendar shows whole, as at 4:3, and
/// its due day takes the tap.
TEST(DailyBonus, OnAWindowStoodUprightTheWholeCalendarShowsAndTakesTheTap) {
  SeedCalendar(1);
  PlayOptions options{.scene = "Home"};
  options.game.width = 720;
  options.game.height = 1280;
  Play(options, [](Player& player) {
    player.WaitUntil("the calendar", [] { return DailyBonusPanel::IsShowing(); });
    player.Wait(3);
    // The screen grown by one pixel on each side, so that 720 across allows -1 to 721 and rounding
    // at an edge does not fail the test.
    const Rect screen{Vec2(-1), Screen::Size() + 1.0f};
    for (const char* part : {"CalendarPage", "Day1", "Day2", "Day3", "Day4", "Day5", "Day6", "Day7"}) {
      const std::optional<Rect> rect = ScreenRectOf(*FindObject(part));
      ASSERT_TRUE(rect) << part;
      EXPECT_TRUE(screen.Contains(rect->min) && screen.Contains(rect->max)) << part;
    }
    // The seeded index 1 belongs to the button Day2, and the claim moves it to 2.
    player.Tap("Day2");
    player.WaitUntil("the claim", [] { return GameData::GetDailyBonusData()->UpcomingIndex() == 2; });
  });
}

TEST(DailyBonus, AKillAtAnyWriteOfAClaimAtHomeNeitherGivesTheDayAgainNorLosesIt) {
  // The day is kept in the character's file, its creature in the house's; 0 is a kill as soon as the house is written.
  for (const int writes : {0, 1, 2, 3}) {
    SCOPED_TRACE(writes);
    SeedCalendar(1);
    Play({.scene = "Home"}, [&](Player& player) {
      // Lets the calendar open first, so that the writes of loading do not use up the count.
      player.Wait(3);
      if (writes == 0) {
        KillOnceWritten("HomeIslandData_saved.json");
      } else {
        KillAfterWrites(writes);
      }
      player.Tap("Day7");
      // No wait follows the tap, so the claim has to make its writes, at least three renames,
      // while the tap itself is played.
      ADD_FAILURE() << "Any day's button claims, and the claim saves the creature and the day";
    });
    Play({.scene = "Home"}, [](Player& player) {
      player.Wait(3);
      EXPECT_FALSE(DailyBonusPanel::IsShowing());
      // Whichever write was cut, the claim must count as made: the index has moved on by one and
      // its creature is there once.
      EXPECT_EQ(GameData::GetDailyBonusData()->UpcomingIndex(), 2);
      EXPECT_TRUE(RobotOf("FireFox"));
      EXPECT_EQ(RobotCount(), 1u);
    });
  }
}

TEST(DailyBonus, NoKillAfterAClaimAtHomeOrOnAnIslandLosesTheCreature) {
  for (const char* scene : {"Home", "Jungle"}) {
    for (const int writes : {1, 2, 3}) {
      SCOPED_TRACE(fmt::format("{} {}", scene, writes));
      SeedCalendar(1);
      Play({.scene = scene}, [&](Player& player) {
        player.Wait(3);
        KillAfterWrites(writes);
        player.Tap("Day1");
        player.Wait(10);
        // Compared through a string_view because scene is a plain pointer, and comparing it with a
        // literal would compare addresses. The kill may come as late as this voyage.
        if (std::string_view(scene) != "Home") SailTo(player, "Home");
        player.Wait(10);
      });
      Play({.scene = "Home"}, [](Player& player) {
        player.Wait(3);
        WaitUntilFree(player);
        player.WaitUntil("the robot", [] { return RobotOf("FireFox") && !GameData::GetCarryingEggData("FireFox"); });
        // Gives a second robot time to turn up, if the egg were delivered twice, before they are
        // counted.
        player.Wait(5);
        EXPECT_EQ(RobotCount(), 1u);
        EXPECT_NE(StatusOf("FireFox"), NOT_YET_FOUND);
      });
    }
  }
}

TEST(DailyBonus, DaysClaimedEitherSideOfMidnightAcrossAPauseAndAVoyage) {
  SeedCalendar(1);
  Play({.now = *DateTime::Parse("06/15/2026 23:59:50"), .scene = "Home"}, [](Player& player) {
    ClaimDailyBonus(player);
    EXPECT_TRUE(RobotOf("FireFox"));
    player.Pause();
    // From 23:59:50 this leads to at least 00:00:50 of the next date, so a second day falls due
    // while the game is paused.
    player.MoveClock(60);
    player.Resume();
    WaitUntilFree(player);
    // Ashore and free, so past the calendar of the new date.
    SailTo(player, "Jungle");
    EXPECT_EQ(GameData::GetDailyBonusData()->UpcomingIndex(), 3);
    // Panda is carried as an egg and not held by a robot, so the second day was claimed away from
    // home.
    EXPECT_TRUE(GameData::GetCarryingEggData("Panda"));
  });
}

/// Escape leaves for the title at once, whatever the calendar is doing.
TEST(DailyBonus, EscapeAtAnyMomentOfAClaimLosesNoDayAndNoCreature) {
  for (const char* scene : {"Home", "Jungle"}) {
    // Used twice, before the tap and again before Escape: 0.5 leaves after about one second, 5.5
    // after about eleven.
    for (const float seconds : {0.5f, 2.5f, 3.2f, 5.5f}) {
      SCOPED_TRACE(fmt::format("{} after {} s", scene, seconds));
      SeedCalendar(1);
      Play({.scene = scene}, [&](Player& player) {
        player.Wait(seconds);
        player.Tap("Day3");
        player.Wait(seconds);
        player.PressKey("Escape");
        player.WaitForScene("Intro");
        StartPlaying(player);
        WaitUntilFree(player);
        EXPECT_EQ(GameData::GetDailyBonusData()->UpcomingIndex(), 2);
        // Asks where the game resumed and does not assume the scene the session began in.
        if (Scenes::Active().Name() != "Home") {
          EXPECT_TRUE(GameData::GetCarryingEggData("FireFox"));
          SailTo(player, "Home");
        }
        player.WaitUntil("the robot", [] { return RobotOf("FireFox") && !GameData::GetCarryingEggData("FireFox"); });
        EXPECT_EQ(RobotCount(), 1u);
      });
    }
  }
}

TEST(DailyBonus, AQuickClaimDoesNotFreeTheCreatureOnItsFirstVoyage) {
  // The home file is left unseeded here, unlike in SeedCalendar, so nothing marks home as visited
  // beforehand and the session itself must do so.
  WriteSave(CHARACTER_FILE, R"({"dailyBonusData": {"upcomingIndex": 1}})");
  Play({.scene = "Home"}, [](Player& player) {
    WaitUntilFree(player);
    EXPECT_TRUE(GameData::WasHomeVisitedBefore());
    EXPECT_EQ(CreaturePosition().y, 0);
  });
}

}  // namespace
}  // namespace playtest
