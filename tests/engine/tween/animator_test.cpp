/*
 * Runs Animator on objects spawned from YAML and checks poses, state changes and events. Keys move
 * the object or a named child relative to its rest pose, while events call actions of the Tally
 * component, whose text records the order in which they came. The fixture installs the tween
 * module and registers Tally first, because spawning looks both up by name.
 */
#include "engine/tween/animator.h"

#include "engine/tween/install.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using test::StepSeconds;

class Tally final : public Component {
 public:
  static void Describe(Fields<Tally>& fields) {
    fields.Action("Add", &Tally::Add);
    fields.Action("Vanish", &Tally::Vanish);
  }

  std::string text;

 private:
  void Add(const std::string& letter) { text += letter; }
  // Destroys the object while its own animator is still handling the event that called this.
  void Vanish() { Owner().DestroyNow(); }
};

class Animators : public testing::Test {
 protected:
  Animators() {
    InstallTween();
    RegisterComponents<Tally>();
  }

  // Key lists spread evenly over a state's length, and event times are fractions of it: in Open,
  // which lasts 0.5 s, the event at 0.5 comes after 0.25 s. Other states last one second.
  static Object& Chest() {
    return test::Spawn(R"(
      name: Chest
      Tally: {}
      Animator:
        states:
          Idle: {loop: true, keys: {Lid.y: [0, 1, 0]}, events: {0: {call: Tally.Add, with: i}}}
          Open:
            trigger: Click
            length: 0.5
            next: Idle
            keys: {scale: [1, 0, 1], Lid.rotate: [0, 90]}
            events: {0.5: {call: Tally.Add, with: m}, 1: {call: Tally.Add, with: e}}
          Burst: {keys: {scaleY: [1, 3]}}
          Vanish: {events: {0.5: {call: Tally.Vanish}}}
      children: [{name: Lid, position: [0, 2, 0]}]
    )");
  }
};

TEST_F(Animators, WorkFromTheRestPoseAndReturnToIt) {
  Object& chest = Chest();
  Object& lid = chest.Child(0);
  // Set after spawning but before the first step, so it belongs to the rest pose that Open's scale
  // keys multiply.
  chest.SetLocalScale(2);
  StepSeconds(1.5f);
  // Halfway through the second round of Idle the key is 1, added to the resting height of 2.
  EXPECT_NEAR(lid.LocalPosition().y, 3, 1e-3f);

  chest.GetComponent<Animator>()->SetTrigger("Unknown");
  chest.GetComponent<Animator>()->SetTrigger("Click");
  StepSeconds(0.25f);
  // Open has no key for the height, so the lid drops back to its rest at once.
  EXPECT_EQ(lid.LocalPosition().y, 2);
  EXPECT_NEAR(lid.LocalEuler().z, 45, 0.01f);
  EXPECT_NEAR(chest.LocalScale().x, 0, 1e-3f);

  StepSeconds(0.5f);
  EXPECT_EQ(chest.LocalScale(), Vec3(2));
  EXPECT_EQ(lid.LocalEuler().z, 0);
  // Two rounds of Idle give ii, Open gives m and e, and the return to Idle adds the last i.
  EXPECT_EQ(chest.GetComponent<Tally>()->text, "iimei");
}

TEST_F(Animators, HoldTheLastPoseAndStartOverWhenReenabledUnlessToldToKeepIt) {
  Object& chest = Chest();
  const Ref<Animator> animator = chest.GetComponent<Animator>();
  animator->Play("Burst");
  StepSeconds(2);
  // The keeping case must come first, since the other one throws Burst away.
  for (const bool keeps : {true, false}) {
    animator->keepsStateWhileDisabled = keeps;
    chest.SetActive(false);
    chest.SetActive(true);
    EXPECT_EQ(animator->CurrentState(), keeps ? "Burst" : "Idle");
    EXPECT_EQ(chest.LocalScale().y, keeps ? 3 : 1);
  }
}

TEST_F(Animators, CopiesCallTheirOwnObjectWhichMayDestroyItself) {
  Object& chest = Chest();
  const Ref<Object> copy = chest.Clone();
  copy->GetComponent<Animator>()->Play("Vanish");
  StepSeconds(1);
  // The copy's event reached the copy's own Tally, so only the copy is gone and its Ref is empty.
  EXPECT_FALSE(copy);
  EXPECT_TRUE(chest.IsAlive());
}

TEST_F(Animators, IdlersAreOutOfStep) {
  Object& a = test::Spawn("{name: Reed, Animator: {idle: {keys: {rotate: [0, 360]}}}}");
  Object& b = a.Clone();
  StepSeconds(3.5f);
  // The same steady turn gives different angles only if each object starts at its own point of the
  // idle state.
  EXPECT_NE(a.LocalEuler().z, b.LocalEuler().z);
}

TEST_F(Animators, RefuseFaultyStatesAtLoad) {
  // In turn: an unknown child, an unknown property, alpha on an object with nothing to fade, an
  // unknown next state, no length, and an unknown action.
  for (const char* state : {"{keys: {Nobody.x: 1}}", "{keys: {wobble: 1}}", "{keys: {alpha: 1}}", "{next: Nowhere}",
                            "{length: 0}", "{events: {0: {call: Tally.Nothing}}}"}) {
    EXPECT_THROW(test::Spawn(fmt::format("{{name: A, Tally: {{}}, Animator: {{idle: {}}}}}", state)), LoadError)
        << state;
  }
}

}  // namespace
}  // namespace engine
