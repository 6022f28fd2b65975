/*
 * Checks the three ways of reaching shared components, by a first instance, by one made on demand
 * and by a list of live ones, and then the shuffling of lists. Place puts a component on a new
 * object, and DestroyNow takes it away without waiting for a frame.
 */
#include <numeric>

#include "core/foundation/list_extensions.h"
#include "core/foundation/mono_singleton.h"
#include "core/foundation/multiton.h"
#include "support/engine_test.h"

namespace core {
namespace {

struct Mayor final : Singleton<Mayor> {};
struct Bank final : MonoSingleton<Bank> {};
struct Lamp final : Multiton<Lamp> {};

template <class T>
Ref<T> Place() {
  return Object::Create("Placed").AddComponent<T>();
}

TEST(Singleton, TheFirstStaysUntilItIsDestroyed) {
  EXPECT_FALSE(Mayor::Instance());
  const Ref<Mayor> first = Place<Mayor>();
  // Holds the owner, not the component: the duplicate's whole object is gone after a frame.
  const Ref<Object> second = Place<Mayor>()->Owner();
  test::StepFrames();
  EXPECT_EQ(Mayor::Instance(), first);
  EXPECT_FALSE(second);

  first->Owner().DestroyNow();
  const Ref<Mayor> next = Place<Mayor>();
  EXPECT_EQ(Mayor::Instance(), next);
}

TEST(MonoSingleton, IsMadeOnFirstUseButNeverAfterADestruction) {
  const Ref<Bank> bank = Bank::Instance();
  EXPECT_EQ(bank->Owner().name, "Bank");
  EXPECT_EQ(Bank::Instance(), bank);

  bank->Owner().DestroyNow();
  EXPECT_FALSE(Bank::Instance());
  const Ref<Bank> placed = Place<Bank>();
  EXPECT_EQ(Bank::Instance(), placed);
}

TEST(Multiton, SwitchesExactlyTheLiveInstances) {
  const Ref<Lamp> kept = Place<Lamp>();
  Place<Lamp>()->Owner().DestroyNow();
  EXPECT_THAT(Lamp::Instances(), testing::SizeIs(1));
  Lamp::DisableAllInstances();
  EXPECT_FALSE(kept->Owner().IsActive());
  Lamp::EnableAllInstances();
  EXPECT_TRUE(kept->Owner().IsActive());
}

TEST(Shuffle, ReachesEveryOrderAndLeavesTheGamesStreamAlone) {
  // A copy, so drawing from it at the end shows whether Shuffle moved the game's own generator on.
  Random before = Random::Game();
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) {
    std::vector<int> list{1, 2, 3};
    ListExtensions::Shuffle(list);
    orders.insert(list);
  }
  // Three items have 3 * 2 * 1 = 6 orders.
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_EQ(Random::Game().Next(), before.Next());
}

}  // namespace
}  // namespace core
