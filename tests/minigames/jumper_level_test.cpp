/*
 * Checks the length and pay of the jumper game and the layout of the level that it builds.
 * Settings travel through the static JumperData, which is filled in before the scene loads and
 * read when the platform maker builds. The platforms are then taken from the maker one by one
 * until it returns none, and the remaining-jumps counter is noted after each. Positions follow one
 * rule in the growing directions: the first platform is 10 from the start and the next ones are 15
 * apart.
 */
#include <map>

#include "app/game.h"
#include "core/saves/island/island_activity_data.h"
#include "engine/ui/label.h"
#include "minigames/jumper/jumper.h"
#include "minigames/jumper/jumper_platform_maker.h"
#include "support/engine_test.h"

namespace minigames {
namespace {

using engine::Vec3;

TEST(JumperLauncher, EachWinLengthensTheClimbUpToItsLimitAndPaysADiamondPerTenJumps) {
  app::InstallGame();
  test::LoadSceneText("- {name: Climb, Jumper: {targetSceneName: Jumper}}");
  const auto jumper = engine::Object::Find("Climb")->GetComponent<Jumper>();
  // Pairs of jumps and diamonds for 0 to 7 wins: 15 jumps plus 5 per win, up to 40 at five wins. A
  // started ten counts in full, so 25 jumps pay 3 diamonds.
  const std::pair<int, int> expected[] = {{15, 2}, {20, 2}, {25, 3}, {30, 3}, {35, 4}, {40, 4}, {40, 4}, {40, 4}};
  for (int wins = 0; wins < std::ssize(expected); ++wins) {
    auto record = std::make_shared<core::IslandActivityData>();
    record->completedCount = wins;
    // The record has to be set before Initialize(), which works out the jump count from its
    // completed count.
    jumper->SetData(record);
    jumper->Initialize();
    EXPECT_EQ(std::make_pair(jumper->JumpCountToComplete(), jumper->RewardCount()), expected[wins]) << wins << " wins";
  }
}

constexpr const char* LEVEL = R"(
- name: Camera
  position: [0, 0, -40]
  Camera: {isOrthographic: true, orthographicSize: 30}
- name: Level
  JumperPlatformMaker: {leftPlatformPrefab: Jumper/Platform, rightPlatformPrefab: Jumper/Platform, shardPrefab: Jumper/Shard,
                        diamondCollector: /Canvas/Diamonds, text: /Canvas/Counter}
- name: Canvas
  Canvas: {}
  children:
    - {name: Diamonds, UiRect: {size: [200, 800]}, JumperUIDiamondsCollector: {UIdiamondPrefab: Jumper/Diamond}}
    - {name: Counter, UiRect: {size: [200, 100]}, Label: {}}
)";

class JumperLevel : public testing::Test {
 protected:
  void SetUp() override { app::InstallGame(); }

  /// Builds the level that the island's settings ask for, and takes every platform out of it.
  std::vector<Ref<JumperPlatform>> Build(ScreenPosition direction = ScreenPosition::None, int jumps = 0,
                                         int rewards = 0) {
    // With None and zero counts, the scene's own layout is used: ten platforms upwards and a goal.
    JumperData::settings.platformSpawnDirection = direction;
    JumperData::jumpCountToComplete = jumps;
    JumperData::rewardCount = rewards;
    test::LoadSceneText(LEVEL);
    maker = JumperPlatformMaker::Instance();
    maker->Initialize();
    // The counter is noted once before any platform is taken, so the list is one longer than the
    // platforms.
    counts.push_back(Counter());
    std::vector<Ref<JumperPlatform>> platforms;
    // Each call moves the maker on by one, and the loop relies on the empty result that follows
    // the goal.
    while (const auto platform = maker->GetNextTargetPlatform()) {
      platforms.push_back(platform);
      counts.push_back(Counter());
    }
    return platforms;
  }
  static std::string Counter() { return engine::Object::Find("Counter")->GetComponent<engine::Label>()->text; }

  Ref<JumperPlatformMaker> maker;
  // Not cleared by Build(), so a test that builds several levels collects them all here.
  std::vector<std::string> counts;
};

TEST_F(JumperLevel, TheScenesOwnColumnClimbsInFifteensFromTenWithItsGoalAboveTheLast) {
  JumperData::settings.finalPlatformOffset = {2, 5, 0};
  const auto platforms = Build();
  ASSERT_EQ(platforms.size(), 11);
  // The sides are not fixed, so each platform is checked against the side it reports. Heights run
  // from 10 to 145.
  for (int i = 0; i < 10; ++i) {
    const Vec3 at = platforms[i]->Owner().Position();
    const bool isLeft = platforms[i]->PlatformType() == ScreenPosition::Left;
    EXPECT_TRUE(isLeft || platforms[i]->PlatformType() == ScreenPosition::Right);
    EXPECT_FLOAT_EQ(at.y, 10 + 15 * i);
    EXPECT_FLOAT_EQ(at.x, isLeft ? -3.5f : 3.5f);
    const Vec3 target = platforms[i]->TargetPosition();
    // The wrong landing point is the right one mirrored across the column.
    EXPECT_EQ(platforms[i]->WrongPosition(), Vec3(-target.x, target.y, target.z));
  }
  const JumperPlatform& goal = *platforms[10];
  EXPECT_EQ(goal.PlatformType(), ScreenPosition::None);
  EXPECT_EQ(goal.Owner().name, "FinalPlatform");
  // The goal would be the eleventh step, at 10 + 150 = 160, and the offset lifts it by 5. The
  // finish stays at 175, one step of 15 above 160, and ignores the offset.
  EXPECT_FLOAT_EQ(goal.Owner().Position().y, 165);
  EXPECT_FLOAT_EQ(goal.TargetPosition().x, 2);
  EXPECT_FLOAT_EQ(maker->FinishPosition().y, 175);
  // Taking the first platform does not lower the count, hence 10 twice; taking the goal brings it
  // to 0.
  EXPECT_THAT(counts, testing::ElementsAre("10", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"));

  // Once the goal has been taken, all three calls give an empty answer.
  EXPECT_EQ(maker->GetNextPlatformDirection(), ScreenPosition::None);
  EXPECT_FALSE(maker->GetNextTargetPlatform());
  EXPECT_EQ(maker->GetNextTargetWrongPosition(), Vec3(0));
}

TEST_F(JumperLevel, AWrongLandingPointCanBeTakenInPlaceOfThePlatform) {
  test::LoadSceneText(LEVEL);
  maker = JumperPlatformMaker::Instance();
  maker->Initialize();
  std::vector<Ref<JumperPlatform>> platforms;
  // Read from the maker's children, so that no platform is taken before the calls under test.
  for (engine::Object* child : maker->Owner().Children()) platforms.push_back(child->GetComponent<JumperPlatform>());
  ASSERT_EQ(platforms.size(), 11);
  const Vec3 first = platforms[0]->TargetPosition();
  // This call uses up the first platform, so the next direction is that of the second. Asking for
  // a direction uses up nothing, as the last check still receives the second platform.
  EXPECT_EQ(maker->GetNextTargetWrongPosition(), Vec3(-first.x, first.y, first.z));
  EXPECT_EQ(maker->GetNextPlatformDirection(), platforms[1]->PlatformType());
  EXPECT_EQ(maker->GetNextTargetPlatform(), platforms[1]);
}

TEST_F(JumperLevel, ALevelThatGrowsDownwardsMirrorsTheHeights) {
  const auto platforms = Build(ScreenPosition::Bottom);
  // The same steps with the sign turned: -10 down to -145, then the goal at -160 and the finish at
  // -175.
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(platforms[i]->Owner().Position().y, -10 - 15 * i);
  EXPECT_FLOAT_EQ(platforms[10]->Owner().Position().y, -160);
  EXPECT_FLOAT_EQ(maker->FinishPosition().y, -175);
}

TEST_F(JumperLevel, AColumnThatDoesNotGrowStacksItsPlatformsBelowTheStart) {
  std::string level = LEVEL;
  // The 22 is the length of the text searched for, so the setting lands just inside the brace. It
  // has to be in the scene, because None in JumperData leaves the scene's own direction in force.
  level.replace(level.find("JumperPlatformMaker: {") + 22, 0, "platformSpawnDirection: None, ");
  test::LoadSceneText(level);
  maker = JumperPlatformMaker::Instance();
  maker->Initialize();
  int count = 0;
  while (const auto platform = maker->GetNextTargetPlatform()) {
    ++count;
    EXPECT_EQ(platform->PlatformType(), ScreenPosition::None);
    EXPECT_EQ(platform->Owner().Position().x, 0);
    // All eleven share one place, 10 below the start, as there is no direction to step in.
    EXPECT_FLOAT_EQ(platform->Owner().Position().y, -10);
  }
  EXPECT_EQ(count, 11);
  EXPECT_FLOAT_EQ(maker->FinishPosition().y, -40);
}

TEST_F(JumperLevel, ASidewaysLevelStepsAlongXWithPlatformsAboveAndBelowTheStem) {
  for (const ScreenPosition direction : {ScreenPosition::Left, ScreenPosition::Right}) {
    JumperData::settings.finalPlatformOffset = {0, 4, 0};
    // Turns the sign of each expected x, so both directions share the same checks.
    const float heading = direction == ScreenPosition::Left ? -1.0f : 1.0f;
    const auto platforms = Build(direction);
    ASSERT_EQ(platforms.size(), 11);
    for (int i = 0; i < 10; ++i) {
      const Vec3 at = platforms[i]->Owner().Position();
      const bool isTop = platforms[i]->PlatformType() == ScreenPosition::Top;
      EXPECT_TRUE(isTop || platforms[i]->PlatformType() == ScreenPosition::Bottom);
      EXPECT_FLOAT_EQ(at.x, heading * (10 + 15 * i));
      EXPECT_FLOAT_EQ(at.y, isTop ? 3.5f : -3.5f);
      const Vec3 target = platforms[i]->TargetPosition();
      // Here the stem runs along x, so the wrong point is mirrored in y.
      EXPECT_EQ(platforms[i]->WrongPosition(), Vec3(target.x, -target.y, target.z));
    }
    EXPECT_FLOAT_EQ(platforms[10]->Owner().Position().x, heading * 160);
    EXPECT_FLOAT_EQ(platforms[10]->TargetPosition().y, 4);
    EXPECT_FLOAT_EQ(maker->FinishPosition().x, heading * 175);
  }
}

TEST_F(JumperLevel, ShardsSpreadEvenlyAndTheLastOnesFillTheEnd) {
  // Each diamond takes four shards. For 25 jumps and 3 diamonds, 12 shards over 25 platforms give
  // a step of 25 / 12, rounded up to 3. Steps of 3 from 0 to 24 place nine, and the other three go
  // to the last free platforms: 23, 22 and 20.
  const std::map<std::pair<int, int>, std::vector<int>> expected = {
      {{15, 2}, {0, 2, 4, 6, 8, 10, 12, 14}},
      {{20, 2}, {0, 3, 6, 9, 12, 15, 18, 19}},
      {{25, 3}, {0, 3, 6, 9, 12, 15, 18, 20, 21, 22, 23, 24}},
      {{40, 4}, {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 37, 38, 39}},
  };
  for (const auto& [game, indexes] : expected) {
    const auto platforms = Build(ScreenPosition::Top, game.first, game.second);
    std::vector<int> found;
    // The list also holds the goal, whose index equals the jump count; it is in none of the
    // expected lists, so it must carry no shard.
    for (int i = 0; i < std::ssize(platforms); ++i) {
      if (platforms[i]->Shard()) found.push_back(i);
    }
    EXPECT_EQ(found, indexes) << game.first << " jumps";
    // The collector shows one diamond for each in the reward.
    EXPECT_EQ(engine::Object::Find("Diamonds")->Children().size(), game.second);
  }
}

}  // namespace
}  // namespace minigames
