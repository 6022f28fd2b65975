/*
 * Checks the building side of the home area: tiers with prices and pictures, buying a house with
 * diamonds, and the animations shown while building. The scenes are small YAML texts on top of the
 * installed game, and results are read from the components, the wallet and the saved house data.
 */
#include "app/game.h"
#include "core/saves/game_data.h"
#include "core/wallet/wallet.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "engine/rig/rig_renderer.h"
#include "engine/scene/scenes.h"
#include "home/construction/home_animations.h"
#include "home/construction/house.h"
#include "home/construction/upgrade_base.h"
#include "support/engine_test.h"
#include "world/rewards/key.h"

namespace home {
namespace {

class Construction : public testing::Test {
 protected:
  void SetUp() override { app::InstallGame(); }
};

TEST_F(Construction, TiersHavePricesAndSwapPictures) {
  Object& hut = test::Spawn(R"(
    name: Hut
    UpgradeBase:
      upgradeObjects:
        - {price: 4}
        - {upgradeTargets: [{targetRenderer: Wall, targetSprite: houses/Zebra}]}
        - {upgradeTargets: [{targetRenderer: Roof, targetSprite: houses/Koala}]}
    children: [{name: Wall, Sprite: {picture: houses/Tiger}}, {name: Roof, Sprite: {picture: houses/Tiger}}]
  )");
  UpgradeBase& tiers = *hut.GetComponent<UpgradeBase>();
  // The list starts at tier 1: tier 1 costs 5 and tier 2 costs 6, while tier 0 keeps its 4 and the
  // surplus 7 and 8 are dropped. A tier below zero is priced as tier 0.
  tiers.SetTierPrices({5, 6, 7, 8});
  EXPECT_EQ(tiers.GetPrice(-1), 4);
  EXPECT_EQ(tiers.GetNextTierPrice(1), 6);
  EXPECT_EQ(tiers.GetNextTierPrice(2), UpgradeBase::NO_SUCH_TIER);

  // A reference to the live picture, next to a copy of how it looked at first.
  const Picture& roof = hut.FindChild("Roof")->GetComponent<Sprite>()->picture;
  const Picture plain = roof;
  std::vector<int> reached;
  const auto note = [&](int tier) { reached.push_back(tier); };
  // Tier 9 is held to the last one, 2. The step beyond it reports nothing, so four calls leave
  // three reports.
  tiers.UpgradeTo(9, note);
  tiers.UpgradeToNextTier(note);
  tiers.UpgradeTo(1, note);
  // Upgrading to a lower tier leaves the roof of tier 2 in place; SetTier puts the first picture
  // back.
  EXPECT_FALSE(roof == plain);
  tiers.SetTier(1, note);
  EXPECT_TRUE(roof == plain);
  EXPECT_THAT(reached, testing::ElementsAre(2, 1, 1));
}

TEST_F(Construction, ASimpleHouseIsBoughtOnceAtTheFullPriceAndDropsAKey) {
  Object& keeper = test::Spawn(R"(
    name: Keeper
    HouseKeeper: {}
    children:
      - name: Cottage
        House: {houseNumber: 8, keyPrefab: Rewards/Key}
        children:
          - {name: Built, HouseBuilt: {}}
          - {name: Site, HouseConstructionSite: {}, HousePriceTag: {}, WorldText: {text: ""}}
          - {name: Dust, HouseUpgradeParticles: {}, ParticleEmitter: {pictures: particles/puff, autoPlay: false}}
  )");
  EXPECT_EQ(keeper.GetComponentInChildren<WorldText>()->text, "9");
  core::Wallet::Instance()->AddDiamonds(20);
  // The second tap must neither charge again, which would leave 2 diamonds, nor drop another key.
  for (int tap = 0; tap < 2; ++tap) keeper.GetComponentInChildren<House>()->Clicked({});

  EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), 11);
  EXPECT_EQ(core::GameData::GetHouseData(8)->currentTier, 1);
  EXPECT_EQ(Scenes::FindComponents<world::Key>().size(), 1u);
  EXPECT_TRUE(Object::Find("Built"));
  // Find passes over inactive objects, so an empty result means the site is switched off.
  EXPECT_FALSE(Object::Find("Site"));
}

TEST_F(Construction, OnlyTheLatestOneShotCallsBackAndThenTheIdleLoops) {
  Object& house = test::Spawn(R"(
    name: House
    RigRenderer: {rig: site}
    HomeAnimations:
      houseRig: .
      jungleBuildingFirstFloor: Constructing
      homeIslandsAnimations: [{targetIsland: Jungle, animations: [{tier: 1, buildingAnimation: Constructing, idleAnimation: Idle}]}]
  )");
  HomeAnimations& animations = *house.GetComponent<HomeAnimations>();
  std::string calls;
  animations.SetTimeScale(2);
  // Cut off by the next call before it ends, so its callback must never run.
  animations.PlayAnimationOneShot(HomeAnimation::JungleBuildingFirstFloor, HomeAnimation::JungleIdleFirstFloor,
                                  [&] { calls += "first"; });
  animations.PlayBuildingAnimation(HomeType::Jungle, 1, [&] { calls += "second"; });
  // No entry exists for Ice, so the running animation has to go on undisturbed.
  animations.PlayIdleAnimation(HomeType::Ice, 1);
  // At double speed the building animation ends between 0.9 and 1.1 seconds, so the callback is
  // seen neither early nor missing.
  test::StepSeconds(0.9f);
  EXPECT_EQ(calls, "");
  test::StepSeconds(0.2f);
  EXPECT_EQ(calls, "second");
  EXPECT_EQ(house.GetComponent<RigRenderer>()->Tracks().CurrentName(0), "Idle");
}

}  // namespace
}  // namespace home
