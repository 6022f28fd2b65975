#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/skeleton/rig.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::IsEmpty;

TEST(Creature, KeepsTheTimingsThatPlayDependsOn) {
  const Rig& rig = Rig::Load("creature");
  for (const std::string side : {"Left", "Right"}) {
    EXPECT_EQ(rig.Animation("Play" + side).duration, 1.2f);
    EXPECT_EQ(rig.Animation("AttackBall" + side).events.at(0).name, "SpawnBall" + side);
  }
  // These play beside a throw, which any other event would cancel.
  for (const RigAnimation& animation : rig.animations) {
    if (!animation.name.starts_with("Basket") && !animation.name.starts_with("Eat")) continue;
    EXPECT_THAT(animation.events, IsEmpty()) << animation.name;
  }
}

TEST(Creature, LoopsEndWhereTheyBegin) {
  const Rig& rig = Rig::Load("creature");
  for (const char* name : {"Idle", "Happy", "Walk", "WalkLeft", "WalkRight", "RunLeft", "RunRight", "RunStraight",
                           "Falling", "PrepareToFall", "BasketIdleItem1", "BasketIdleItem2", "BasketIdleItem3"}) {
    for (const ChannelSamples& driven : rig.Animation(name).channels) {
      // Puffs of dust and drops start over while they are too small to see.
      if (!IsOfBone(driven.channel) || rig.bones[driven.target].name.starts_with("charm")) continue;
      EXPECT_NEAR(driven.At(0), driven.At(1), 0.01f) << name << " " << rig.bones[driven.target].name;
    }
  }
}

TEST(Creature, EachKindOfClothesHasBlanksOfItsOwn) {
  const Rig& rig = Rig::Load("creature");
  std::set<std::string> seen;
  for (const char* kind : {"Dresses", "Pants", "Glasses", "Jackets", "Shoes", "Hats"}) {
    for (const Skin::Entry& entry : rig.SkinNamed(kind)->Entries()) {
      EXPECT_THAT(entry.picture, IsEmpty());
      EXPECT_TRUE(seen.insert(entry.name).second) << entry.name;
    }
  }
}

// An item is merged into whatever is worn, so it must name every entry of its kind (a blank where it has nothing),
// or the last item's piece would stay on; and it must name nothing of another kind, which it would take off.
TEST(Creature, EachThingToWearReplacesTheWholeOfOneKind) {
  const Rig& rig = Rig::Load("creature");
  const std::vector<std::string> kinds = {"Dresses", "Pants", "Glasses", "Jackets", "Shoes", "Hats"};
  const auto namesOf = [](const Skin& skin) {
    std::set<std::string> names;
    for (const Skin::Entry& entry : skin.Entries()) names.insert(entry.name);
    return names;
  };
  int items = 0;
  for (const std::shared_ptr<Skin>& skin : rig.skins) {
    if (skin->Name() == Rig::DEFAULT_SKIN || std::ranges::find(kinds, skin->Name()) != kinds.end()) continue;
    const std::set<std::string> names = namesOf(*skin);
    const bool isOfOneKind =
        std::ranges::any_of(kinds, [&](const std::string& kind) { return namesOf(*rig.SkinNamed(kind)) == names; });
    EXPECT_TRUE(isOfOneKind) << skin->Name();
    ++items;
  }
  EXPECT_GE(items, 6 * 4);
}

}  // namespace
}  // namespace engine
