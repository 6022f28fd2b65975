/*
 * Covers which gift an island pays out when a minigame is won, and how that is saved. Arrive
 * reloads the same island while the save data stays, so calling it twice in a test acts as a
 * journey to the next scene. Found and Carried read the two records that the tests compare: the
 * gifts already given and the items in the basket.
 */
#include "app/game.h"
#include "core/saves/character/island_gift_data.h"
#include "core/saves/game_data.h"
#include "minigames/frame/minigame.h"
#include "support/engine_test.h"
#include "support/skip_calendar.h"
#include "world/character/character.h"
#include "world/gifts/island_gift_box.h"

namespace world {
namespace {

using core::GameData;
using testing::Contains;
using testing::ElementsAre;

/// A minigame that is won without being played.
class Launcher final : public minigames::Minigame {};

// Gifts are recorded by their index in this list: 0 for Later, 1 for A, 2 for B. Later belongs to
// the second visit, so on a first arrival gift 0 has no waiting minigame and gift 1 is next.
constexpr const char* ISLAND = R"(
- {name: Essentials, template: World/Essentials}
- name: Island
  ActivityManager: {island: Ice}
  IslandGiftsManager:
    giftBoxPrefab: Gifts/IslandGiftBox
    gifts:
      - {targetMinigame: Main/Later, eggSkinName: Lynx}
      - {targetMinigame: Main/A, eggSkinName: Koala, giftSkinName: Ice, diamondsCount: 2, unlockDuration: 100}
      - {targetMinigame: Main/B, eggSkinName: Rhino}
  children:
    - name: Main
      IslandZone: {visits: [{mainActivities: [A, B]}, {mainActivities: [Later]}]}
      children:
        - {name: A, Launcher: {targetSceneName: Jumper, rewardCount: 0}}
        - {name: B, Launcher: {targetSceneName: Jumper, rewardCount: 0}}
        - {name: Later, Launcher: {targetSceneName: Jumper, rewardCount: 0}}
)";

class IslandGifts : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::SkipCalendar();
    // The scene text names Launcher as a component, so it is registered before a test calls
    // Arrive.
    RegisterComponents<Launcher>();
  }

  static void Arrive() {
    test::LoadSceneText(ISLAND);
    test::StepFrames(2);
  }
  static void Win(const char* name) { Object::Find(name)->GetComponent<Launcher>()->Complete(); }
  // Returns a reference into the save data, so a test can also assign through it.
  static std::vector<int>& Found() { return GameData::GetIslandData(core::Island::Ice)->foundGiftBoxes; }
  static int Carried() { return GameData::GetCarryingItemsData()->totalItems; }
};

TEST_F(IslandGifts, OnlyTheFirstWhoseMinigameWaitsIsPaidAndItIsStillCarriedInTheNextScene) {
  Arrive();
  EXPECT_THAT(test::LoggedLines(), Contains("Later Failed to spawn giftbox. Not enabled."));
  // B has a gift too, but A's comes earlier in the list and is still open, so this win pays
  // nothing.
  Win("B");
  EXPECT_EQ(Carried(), 0);
  Win("A");
  EXPECT_THAT(Found(), ElementsAre(1));
  test::StepSeconds(3);
  EXPECT_EQ(Character::Instance()->State(), CharacterState::STATE_IDLE);

  Arrive();
  // The box is looked up anew, as the reload built new objects; its skin, data and scale must come
  // back from the save.
  const Ref<IslandGiftBox> box = Object::Find("Item1")->GetComponentInChildren<IslandGiftBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Skin(), "Ice");
  EXPECT_EQ(box->Data()->eggSkinName, "Koala");
  EXPECT_EQ(box->Owner().LocalScale(), Vec3(1));
  EXPECT_EQ(Carried(), 1);
}

TEST_F(IslandGifts, OneThatWasFoundMakesWayForTheNext) {
  // Written before the island loads, so that the arrival already finds gift 1 taken and turns to
  // gift 2.
  Found() = {1};
  Arrive();
  Win("A");
  EXPECT_EQ(Carried(), 0);
  Win("B");
  EXPECT_THAT(Found(), ElementsAre(1, 2));
}

TEST_F(IslandGifts, ABoxWithoutAGiftIsNotRecorded) {
  Arrive();
  const Ref<IslandGiftBox> box = Template<IslandGiftBox>::Find("Gifts/IslandGiftBox").Instantiate();
  // The callback fails the test if it is called at all.
  box->InitializeToBeCollected([] { ADD_FAILURE(); });
  test::StepFrames();
  EXPECT_FALSE(box);
  EXPECT_EQ(Carried(), 0);
}

}  // namespace
}  // namespace world
