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

}  // namespace
}  // namespace engine
