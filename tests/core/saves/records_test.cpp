/*
 * Checks the rules that the saved records keep while the game runs, from order numbers in the
 * basket to hatching times, gift boxes and the daily calendar. Tests change a record directly or
 * through GameData, then read back its values, the log or the written file. Time comes from a
 * simulated clock that MoveClock shifts, so the order of calls inside a test matters.
 */
#include <climits>
#include <set>

#include "core/foundation/home_config.h"
#include "core/saves/game_data.h"
#include "core/saves/progress/achievements_tracker.h"
#include "engine/base/wall_clock.h"
#include "engine/storage/json_mapping.h"
#include "save_folder.h"
#include "support/engine_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum ResidentData::ResidentStatus;

void MoveClock(double seconds) { WallClock::Simulate(WallClock::Now().AddSeconds(seconds)); }

// The next order number is the count before adding, so a third item gets 2. The caller gets the
// very record that the bag holds and can watch its number change later.
template <class Item>
std::shared_ptr<Item> Carry(CarryingItemsData& bag, Item item = {}) {
  item.orderNumber = bag.totalItems;
  const auto record = std::make_shared<Item>(item);
  bag.AddItemsData(record);
  return record;
}

TEST(Basket, OrderNumbersStayWithoutGaps) {
  CarryingItemsData bag;
  Carry(bag, PortableItemData_Egg{{}, "Tiger"});
  Carry<PortableItemData_Bomb>(bag);
  const auto box = Carry<PortableItemData_Box>(bag);
  Carry(bag, PortableItemData_Bomb{{}, Island::Ice});
  const auto zebra = Carry(bag, PortableItemData_Egg{{}, "Zebra"});

  // None of the three calls changes the basket: the second Tiger is refused, there is no Panda,
  // and an equal copy of the box is not taken for the box itself.
  Carry(bag, PortableItemData_Egg{{}, "Tiger"});
  bag.RemoveEggData("Panda");
  bag.RemoveBoxData(std::make_shared<PortableItemData_Box>(*box));
  EXPECT_EQ(bag.totalItems, 5);
  EXPECT_THAT(test::LoggedLines(), ElementsAre("Tried to add already existing egg [Tiger]"));
  EXPECT_TRUE(bag.IsContainingBomb(Island::Ice));

  // Tiger, bomb, box, bomb and zebra had 0 to 4. Without the bombs at 1 and 3 the box moves to 1
  // and the zebra to 2.
  EXPECT_EQ(bag.RemoveAllBombs(), 2);
  EXPECT_THAT((std::array{box->orderNumber, zebra->orderNumber, bag.totalItems}), ElementsAre(1, 2, 3));
  bag.RemoveEggData("Tiger");
  EXPECT_THAT((std::array{box->orderNumber, zebra->orderNumber, bag.totalItems}), ElementsAre(0, 1, 2));
  EXPECT_EQ(bag.RemoveAllBombs(), 0);
}

TEST(Basket, DroppingTheBombsNumbersTheRestAfreshInTheirOrder) {
  // A file may come with gaps, and with its lists in another order than the basket's.
  CarryingItemsData bag;
  const auto box = std::make_shared<PortableItemData_Box>();
  box->orderNumber = 6;
  bag.AddItemsData(box);
  const auto panda = std::make_shared<PortableItemData_Egg>(PortableItemData_Egg{{.orderNumber = 2}, "Panda"});
  bag.AddItemsData(panda);
  bag.AddItemsData(std::make_shared<PortableItemData_Bomb>(PortableItemData_Bomb{{.orderNumber = 4}}));
  EXPECT_EQ(bag.RemoveAllBombs(), 1);
  EXPECT_THAT((std::array{panda->orderNumber, box->orderNumber, bag.totalItems}), ElementsAre(0, 1, 2));
}

TEST(WornClothes, PuttingOnSavesAndTakingOffWaits) {
  GameData::AddCharacterDressUpData(0, 5, 1);
  GameData::AddCharacterDressUpData(101, 5, 2);
  GameData::AddCharacterDressUpData(101, 4, 3);
  GameData::AddCharacterDressUpData(0, 0, 4);
  const auto& worn = GameData::GetDressUpData()->SlotsList();
  EXPECT_EQ(worn.size(), 3u);
  const std::string saved = test::ReadSave(test::CHARACTER_FILE);
  EXPECT_THAT(saved, HasSubstr(R"("itemIndexInSlot":4)"));

  // One call with item 0 takes off two entries and leaves the one put on under 0. The file keeps
  // the text of the last putting on.
  GameData::AddCharacterDressUpData(101, 0, 0);
  ASSERT_EQ(worn.size(), 1u);
  EXPECT_EQ(worn[0].itemIndexInSlot, 4);
  GameData::AddCharacterDressUpData(0, 0, 0);
  EXPECT_TRUE(worn.empty());
  EXPECT_EQ(test::ReadSave(test::CHARACTER_FILE), saved);
}

TEST(ClothesLocks, AnItemFreedFromItsBoxIsNewAndSaved) {
  // An unknown category is logged and nothing is written, so a category must be set before its
  // items.
  GameData::SetBoxLockData(5, 4, false);
  EXPECT_THAT(test::LoggedLines(), ElementsAre("Category not found: 5"));
  EXPECT_FALSE(test::HasSave(test::CLOTHES_FILE));

  const auto hats = std::make_shared<DressUpCategoryData>();
  hats->categoryIndex = 5;
  GameData::SetCategoryData(hats);
  GameData::SetBoxLockData(5, 4, false);
  EXPECT_THAT(test::ReadSave(test::CLOTHES_FILE),
              HasSubstr(R"({"itemIndex":4,"isLocked":false,"isLockedByBox":false,"isNew":true})"));
  hats->SetLockData(true, true, 4);
  EXPECT_TRUE(hats->GetItemData(4)->isNew);
  GameData::ResetNewConditionsForClothes();
  EXPECT_FALSE(GameData::TryGetDressUpCategoryData(ClothingCategory::Hats)->GetItemData(4)->isNew);
}

TEST(IslandRecords, ZonesAreMadeOnceAndPricedByTheTable) {
  EXPECT_FALSE(GameData::GetIslandData(Island::Home));
  const auto jungle = GameData::GetIslandData(Island::Jungle);
  const auto zone = jungle->GetIslandZoneData(IslandZoneId::Sub1);
  EXPECT_EQ(jungle->GetIslandZoneData(IslandZoneId::Sub1), zone);
  EXPECT_EQ(GameData::GetUnlockedEntrancesPriceSum(), 0);

  zone->Unlock();
  GameData::GetIslandData(Island::Fairytale)->GetIslandZoneData(IslandZoneId::Main)->Unlock();
  jungle->GetIslandZoneData(IslandZoneId::Sub2)->Unlock();
  // Jungle Sub1 costs 2, Fairytale Main 6 and Jungle Sub2 nothing.
  EXPECT_EQ(GameData::GetUnlockedEntrancesPriceSum(), 2 + 6 + 0);
}

TEST(IslandRecords, OverwritesCopyOnlyWhatTheyShould) {
  const auto zone = GameData::GetIslandData(Island::Ice)->GetIslandZoneData(IslandZoneId::Main);
  IslandActivityData fight(Island::Ice, IslandZoneId::Main, "Fight");
  zone->AddActivityData(std::make_shared<IslandActivityData>(fight));
  // The zone holds a copy of its own, so this change reaches it through SetActivityData, which
  // takes over completed and leaves the count at 0.
  fight.SetCompleted(true);
  GameData::SetActivityData(Island::Ice, IslandZoneId::Main, fight);
  EXPECT_TRUE(zone->TryGetActivityData("Ice_Main_Fight")->completed);
  EXPECT_EQ(zone->TryGetActivityData("Ice_Main_Fight")->completedCount, 0);

  IslandSideActivityData melon("Melon", 600);
  melon.timestamp = "damaged";
  GameData::SetSideActivityData(Island::Ice, IslandZoneId::Main, melon);
  const auto stored = zone->TryGetSideActivityData("Melon");
  // 300 give or take 301 admits a stamp anywhere in the last 600 seconds, the activity's duration:
  // a record set for the first time gets such a stamp in place of the damaged one. Set again, it
  // takes the damaged text, which reads as the default time.
  EXPECT_NEAR(WallClock::Now().SecondsSince(stored->GetTimeStamp()), 300, 301);
  GameData::SetSideActivityData(Island::Ice, IslandZoneId::Main, melon);
  EXPECT_EQ(stored->GetTimeStamp(), DateTime());
}

TEST(Resident, CountsByTheWallClock) {
  ResidentData tiger("Tiger");
  tiger.SetHatchDuration(300);
  EXPECT_EQ(tiger.SecondsRemaining(), 0) << "with no timestamp";

  tiger.SetStatus(HATCHING);
  MoveClock(100.9);
  // Parts of a second are dropped from the time passed: 100.9 counts as 100, and 300 - 100 leaves
  // 200.
  EXPECT_EQ(tiger.SecondsRemaining(), 200);
  tiger.ReduceWaitTimeBy(50);
  EXPECT_EQ(tiger.SecondsPassed(), 150);
  MoveClock(-200);
  // 150.9 - 200 = -49.1 seconds passed, cut to -49, so a clock set back lengthens the wait to 349.
  EXPECT_EQ(tiger.SecondsRemaining(), 349);
  MoveClock(1000);
  EXPECT_EQ(tiger.SecondsPassed(), 300);

  EXPECT_EQ(tiger.GetSecondsPassedAfterFeeding(), 0);
  MoveClock(30);
  EXPECT_EQ(tiger.GetSecondsPassedAfterFeeding(), 30);
}

TEST(Resident, AnnouncesItsStageOnEveryRead) {
  std::vector<std::string> heard;
  ResidentData::OnHatchReady.Add([&](const std::string& skin) { heard.push_back("ready " + skin); });
  ResidentData::OnHatchCompleted.Add([&](const std::string& skin) { heard.push_back("done " + skin); });
  ResidentData tiger("Tiger");

  tiger.SetStatus(WAITING_TO_HATCH);
  EXPECT_FALSE(tiger.IsHatched());
  tiger.SetStatus(BABY);
  EXPECT_TRUE(tiger.IsHatched());
  tiger.SetStatus(GROWN);
  EXPECT_TRUE(tiger.IsHatched());
  // Three changes of status and three reads give five announcements, so a listener must bear
  // hearing the same one again.
  EXPECT_THAT(heard, ElementsAre("ready Tiger", "ready Tiger", "ready Tiger", "done Tiger", "done Tiger"));
}

TEST(GiftBoxes, TheWaitIsShortenedTwice) {
  // Up to 600 the values fit a wait cut to three tenths twice, dropping the fraction each time:
  // 100 gives 30, then 9, and 13 gives 3, then 0. At 601 the result jumps to 90.
  for (const auto [configured, atHome] : {std::pair{601, 90}, {600, 54}, {100, 9}, {14, 1}, {13, 0}}) {
    const auto gift = std::make_shared<IslandGiftData>("default", Island::Ice, configured);
    EXPECT_EQ(GameData::CreateHomeGiftBoxData(gift, {})->GetTimeRemaining(), atHome) << configured;
    EXPECT_EQ(gift->unlockDuration, atHome);
  }
}

TEST(GiftBoxes, IdsFollowTheHighestBoxAndAreNeverShared) {
  const auto place = [] { return GameData::CreateHomeGiftBoxData(std::make_shared<IslandGiftData>(), {}); };
  place();
  // Ids run one past the highest box there is: 1 is free again once its box, the last, is gone,
  // while removing 1 below a box with 2 leaves a gap and the next is 3.
  GameData::RemoveHomeGiftBoxData(*place());
  const auto second = place();
  EXPECT_EQ(second->id, 1);
  place();
  GameData::RemoveHomeGiftBoxData(*second);
  EXPECT_EQ(place()->id, 3);
  // Boxes that a file lists out of order, and at the ends of the numbers.
  std::set<int> ids = {0, 2, 3};
  // After INT_MAX there is no higher number, so the ids that follow must be found elsewhere and
  // still be free.
  for (const std::vector<int>& listed : {std::vector<int>{7, 4}, {INT_MIN, INT_MAX}}) {
    for (const int id : listed) {
      const auto box = std::make_shared<HomeGiftBoxData>();
      box->id = id;
      GameData::SetHomeGiftBoxData(box);
      ids.insert(id);
    }
    for (int added = 0; added < 3; ++added) {
      const int id = place()->id;
      EXPECT_TRUE(ids.insert(id).second) << id;
    }
  }
}

TEST(GiftBoxes, DamagedTextsDoNoHarm) {
  // The text counts in base two, as 101 for five; a 2, a sign, letters or 33 ones give no
  // diamonds.
  for (const char* acc : {"", "12", "-1", "many", "111111111111111111111111111111111"}) {
    EXPECT_EQ(FromJson<IslandGiftData>(fmt::format(R"({{"acc":"{}"}})", acc)).DiamondsCount(), 0) << acc;
  }
  // There is no month 13, so the stamp does not read and the wait counts as long over.
  auto box = FromJson<HomeGiftBoxData>(R"({"timestamp":"13/45/2026","dur":90})");
  box.ReduceWaitTime(60);
  EXPECT_LT(box.GetTimeRemaining(), 0);
  box.timestamp = "12/31/9999 00:00:00";
  EXPECT_GT(box.GetTimeRemaining(), 90);
}

TEST(DailyBonus, GivesOneDayPerDateAndEndsAfterSeven) {
  WallClock::Simulate(*DateTime::Parse("06/15/2026 23:59:00"));
  DailyBonusData calendar;
  for (int day = 0; day < 7; ++day) {
    EXPECT_EQ(calendar.UpcomingIndex(), day);
    EXPECT_TRUE(calendar.CanClaimDailyBonus());
    calendar.TakeDailyBonus();
    EXPECT_FALSE(calendar.CanClaimDailyBonus());
    // Two minutes after 23:59 it is a new date, which is enough to claim again; the days skipped
    // later do not cost a place in the row.
    MoveClock(day == 0 ? 120 : 3 * DateTime::SECONDS_PER_DAY);
  }
  EXPECT_EQ(calendar.UpcomingIndex(), -1);
  EXPECT_EQ(calendar.TakenAll(), 1);
  EXPECT_FALSE(calendar.CanClaimDailyBonus());
}

TEST(Achievements, FollowTheHouseTable) {
  for (const HomeAssignments& row : HomeConfig::Assignments) {
    GameData::SetHouseData(std::make_shared<HouseData>(HouseData{.houseID = row.HouseNumber, .currentTier = 1}));
  }
  AchievementsTracker::TrackAfterHouseUpgraded("Last");
  EXPECT_THAT(test::ReadSave(test::PROGRESS_FILE),
              HasSubstr(R"("allHatchedIsReported":false,"allUpgradedIsReported":true,"allCompletedIsReported":false)"));

  GameData::GetHomeIslandData().AddBabies();
  AchievementsTracker::TrackAfterHatched("Last");
  EXPECT_TRUE(GameData::AllHatchedIsReported() && GameData::AllCompletedIsReported());
}

TEST(HouseTable, AnswersForRowsAndForGaps) {
  EXPECT_EQ(HomeConfig::GetBabySkinName(HomeConfig::GetHouseNumber("FireFox")), "FireFox");
  EXPECT_EQ(HomeConfig::GetBabySkinName(25), "");
  EXPECT_THAT(
      (std::array{HomeConfig::GetHousePrice(2, 0), HomeConfig::GetHousePrice(2, 1), HomeConfig::GetHousePrice(30, 0)}),
      ElementsAre(7, 0, 0));
  // -1 marks a name that the table lacks, as tiger in small letters; Koala is known and has no
  // wait.
  for (const auto [skin, seconds] :
       {std::pair{"Tiger", 2.4f}, {"CactusFluff", 180}, {"PinkyHeart", 300}, {"Koala", 0}, {"tiger", -1}}) {
    EXPECT_FLOAT_EQ(HomeConfig::GetResidentHatchDuration(skin), seconds) << skin;
  }
}

}  // namespace
}  // namespace core
