/*
 * Follows singletons through creation, duplication and destruction by letting their hooks append
 * to one shared list. Nothing here empties that list, so the exact matches hold only if each test
 * starts with it empty.
 */
#include "baselib/singletons/boot_mono_singleton.h"
#include "baselib/singletons/plain_singleton.h"
#include "support/engine_test.h"

namespace baselib {
namespace {

std::vector<std::string> calls;

class Keeper final : public BootMonoSingleton<Keeper> {
  // Calling Instance() from within Init shows that the instance is registered before the hook
  // runs; for a duplicate it gives the first one, hence "init Second as First".
  void Init() override { calls.push_back(fmt::format("init {} as {}", Owner().Path(), Instance()->Owner().name)); }
  void Dispose() override { calls.emplace_back("dispose"); }
};

class Porter final : public BootMonoSingleton<Porter> {};

TEST(BootMonoSingleton, IsMadeOnceBeneathBootAndOutlivesScenes) {
  const Ref<Keeper> keeper = Keeper::Instance();
  EXPECT_THAT(calls, testing::ElementsAre("init Keeper as Keeper"));
  test::LoadSceneText("- name: Other");
  EXPECT_EQ(Keeper::Instance(), keeper);
  EXPECT_EQ(keeper->Owner().Path(), "Boot/Keeper");
  EXPECT_EQ(Porter::Instance()->Owner().Parent(), keeper->Owner().Parent());

  keeper->DestroySelf();
  EXPECT_EQ(calls.back(), "dispose");
  // A destroyed singleton is not remade on demand: Instance() stays null at once and after a
  // frame, while Porter under the same parent lives on.
  EXPECT_FALSE(Keeper::Instance());
  test::StepFrames();
  EXPECT_FALSE(Keeper::Instance());
  EXPECT_TRUE(Porter::Instance());
}

TEST(BootMonoSingleton, ADuplicateGoesAndASceneTakesItsInstanceWithIt) {
  RegisterComponents<Keeper>();
  test::LoadSceneText("[{name: First, Keeper: {}}, {name: Second, Keeper: {}}]");
  EXPECT_THAT(calls, testing::ElementsAre("init First as First", "init Second as First"));
  EXPECT_THAT(test::LoggedLines(),
              testing::Contains("Destroy unused instances of Keeper   Boot has/have 0 child(ren)"));
  EXPECT_FALSE(Object::Find("Second"));
  EXPECT_EQ(Keeper::Instance()->Owner().name, "First");

  test::AddAsset("scenes/Next.yaml", "[]");
  test::LoadScene("Next");
  EXPECT_FALSE(Keeper::Instance());
}

class Ledger final : public PlainSingleton<Ledger> {
  void Init() override { calls.emplace_back(&Instance() == this ? "init" : "another"); }
  void Dispose() override { calls.emplace_back("dispose"); }
};

TEST(PlainSingleton, StartsAfreshAfterARelease) {
  EXPECT_EQ(&Ledger::Instance(), &Ledger::Instance());
  Ledger::Release();
  Ledger::Instance();
  // The second init proves that Release dropped the old object, and no "dispose" appears between
  // the two.
  EXPECT_THAT(calls, testing::ElementsAre("init", "init"));
}

}  // namespace
}  // namespace baselib
