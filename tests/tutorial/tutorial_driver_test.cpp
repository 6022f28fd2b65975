/*
 * Drives the tutorial's chain of steps, and then the shore scene built on it, by stepping real
 * frames and checking the order of what happened. The Driver fixture gathers two records: the
 * probe steps' own calls in a static list, and the funnel's reports in a member list. Shore
 * extends it by deleting old saves, loading the shore and making the creature ready to walk to
 * pickups, rings and the boat. A step appears when the one before it is complete, so tests about
 * later steps first collect the earlier pickups. Waits step frames until a condition holds, and a
 * condition that is not met fails the test.
 */
#include "../core/saves/save_folder.h"
#include "app/game.h"
#include "core/saves/game_data.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "core/wallet/wallet.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "home/daily_bonus/daily_bonus_panel.h"
#include "presentation/hints/ui_hint.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_activities.h"
#include "tutorial/tutorial_activity.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_diamond.h"
#include "tutorial/tutorial_ground.h"
#include "tutorial/tutorial_key.h"
#include "tutorial/tutorial_rewarding.h"
#include "tutorial/tutorial_sail_away.h"
#include "tutorial/tutorial_sailing_activator.h"
#include "tutorial/tutorial_skip.h"
#include "world/bag/portable_item.h"

namespace tutorial {
namespace {

using core::GameData;
using core::TutorialFunnel;
using core::Wallet;
using home::DailyBonusPanel;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using State = TutorialActivity::TutorialActivityState;

/// A step that notes what is asked of it in `calls`, as "Name.op".
class ProbeStep final : public TutorialActivity {
 public:
  // Opens `intro` to scene text: `ProbeStep: {intro: true}` sets it, and `ProbeStep: {}` leaves it
  // false.
  static void Describe(Fields<ProbeStep>& fields) {
    fields.Base<TutorialActivity>();
    fields.Optional("intro", &ProbeStep::intro);
  }
  // One list shared by the probe steps, so it shows the order of calls between steps as well as
  // within one. Being static it outlives a test, which is why SetUp clears it.
  static inline std::vector<std::string> calls;

  // Like the two overrides below, this runs the base first and notes afterwards, so the real state
  // change still happens and a note means that the base call has returned.
  void Initialize() override {
    TutorialActivity::Initialize();
    Note("init");
  }
  void SetToWaiting() override {
    TutorialActivity::SetToWaiting();
    Note("wait");
  }
  void Begin() override {
    TutorialActivity::Begin();
    Note("begin");
  }
  // With `intro` set, the first step stops after "wait" until the tutorial is begun, as the
  // calendar tests show. Without it, the first step gets "wait" and "begin" in the same start.
  bool BeginsWithTheTutorial() const override { return intro; }

 private:
  void Note(const char* op) { calls.push_back(Owner().name + "." + op); }

  bool intro = false;
};

/// A step that waits in its ring as most do, and is led on to a place two units past the ring's centre.
class AreaStep final : public TutorialActivity {
 public:
  // Needs a child that carries a TutorialActiveArea, because the result of the search is
  // dereferenced directly.
  void SetToWaiting() override {
    TutorialActivity::SetToWaiting();
    WaitInArea(*GetComponentInChildren<TutorialActiveArea>(), Owner());
  }
  void Begin() override {
    TutorialActivity::Begin();
    ++begun;
  }
  // Gives the ground back as part of finishing. The ground stops being walkable when the creature
  // is led to its task, and the ring test checks that it is walkable again after this call.
  void Complete() override {
    ReleaseGround();
    TutorialActivity::Complete();
  }
  bool HasHint() const { return static_cast<bool>(m_UIHint); }

  // A count and not a flag, so that a second Begin would show even though the state would still be
  // IN_PROGRESS.
  int begun = 0;

 private:
  // The target is worked out from the owner: for a step at (-10, 0, -4) the creature is led to
  // (-10, 0, -2), which the ring test checks to within 0.1.
  void CharacterStoppedInArea() override { LeadCharacterTo(Owner().Position() + Vec3(0, 0, 2), true); }
};

class Driver : public testing::Test {
 protected:
  // The two step types must be registered before a test loads its scene text, since the text names
  // them as components. The funnel's listeners are static like `calls`, so both are emptied before
  // the new listener is added.
  void SetUp() override {
    app::InstallGame();
    RegisterComponents<ProbeStep, AreaStep>();
    ProbeStep::calls.clear();
    TutorialFunnel::OnTracked.Clear();
    // Copies each name into a string, because a view need not outlive the call that passes it.
    TutorialFunnel::OnTracked.Add([this](std::string_view step) { funnel.emplace_back(step); });
  }
  // The listener holds `this`, so it has to go before the fixture is destroyed.
  void TearDown() override { TutorialFunnel::OnTracked.Clear(); }

  // Dereferences the found object at once, so the named step must already be shown: Find does not
  // see one that is still waiting its turn, as the first test checks for A1 and B.
  static ProbeStep& Step(std::string_view name) { return *Object::Find(name)->GetComponent<ProbeStep>(); }
  static Ref<TutorialActivity> Current() { return TutorialActivities::Instance()->CurrentActivity(); }

  std::vector<std::string> funnel;
};

// The scene nests A1 under A and adds an inactive step, to show that children count as steps of
// their own and that an inactive step is left out.
TEST_F(Driver, StepsRunOneAfterAnotherInTheOrderOfTheScene) {
  test::LoadSceneText(R"(
- name: Steps
  TutorialActivities: {}
  children:
    - {name: A, ProbeStep: {}, children: [{name: A1, ProbeStep: {}}]}
    - {name: Off, active: false, ProbeStep: {}}
    - {name: B, ProbeStep: {}}
)");
  test::StepFrames();
  // The three steps are initialised before the first one waits, parent before child and then the
  // next sibling: A, A1, B. Off gets no call.
  EXPECT_THAT(ProbeStep::calls, ElementsAre("A.init", "A1.init", "B.init", "A.wait", "A.begin"));
  EXPECT_TRUE(Object::Find("A")) << "the first step is shown";
  EXPECT_FALSE(Object::Find("A1"));
  EXPECT_FALSE(Object::Find("B"));

  ProbeStep::calls.clear();
  Step("A").Complete();
  EXPECT_THAT(ProbeStep::calls, ElementsAre("A1.wait")) << "a later step begins itself";
  EXPECT_TRUE(Object::Find("A")) << "a finished step's actors stay";
  EXPECT_EQ(Step("A").State(), State::COMPLETED);
  EXPECT_EQ(Current(), Object::Find("A1")->GetComponent<TutorialActivity>());

  // A is no longer current, so completing it a second time must add nothing: the list still holds
  // the single "A1.wait".
  Step("A").Complete();
  EXPECT_THAT(ProbeStep::calls, ElementsAre("A1.wait")) << "only the current step hands over";
  Step("A1").Complete();
  test::StepFrames();
  // B has no successor. Completing it logs that and empties nothing further: CurrentActivity()
  // still gives B, while Activities() has run out.
  Step("B").Complete();
  EXPECT_THAT(ProbeStep::calls, ElementsAre("A1.wait", "B.wait"));
  EXPECT_THAT(test::LoggedLines(), Contains(HasSubstr("No More activities")));
  EXPECT_EQ(Current(), Object::Find("B")->GetComponent<TutorialActivity>()) << "the last step stays current";
  EXPECT_TRUE(TutorialActivities::Instance()->Activities().empty());
}

// With no steps the driver logs a line and has no current activity, and BeginTutorial must cope
// with that state too.
TEST_F(Driver, AnEmptyDriverLeavesTheSceneAsItIs) {
  test::LoadSceneText("- {name: Steps, TutorialActivities: {}}");
  test::StepFrames();
  EXPECT_THAT(test::LoggedLines(), Contains(HasSubstr("TutorialActivities :: Start() no activities...")));
  EXPECT_FALSE(TutorialActivities::Instance()->CurrentActivity());
  TutorialActivities::BeginTutorial();

  test::LoadSceneText("[]");
  TutorialActivities::BeginTutorial();  // with no driver at all
}

// The raw string starts with a line break, so it can be appended straight after the calendar's
// entry to form one scene list.
const std::string OPENING = R"(
- name: Steps
  TutorialActivities: {}
  children:
    - {name: Intro, ProbeStep: {intro: true}}
    - {name: Next, ProbeStep: {}}
)";

// A claim is due here, so the calendar opens and Intro is held at "wait" until the panel has gone.
TEST_F(Driver, TheOpeningBeginsWhenTheCalendarClosesAfterTheClaim) {
  test::AddAsset("scenes/Tutorial.yaml", "- {template: DailyBonus/Calendar}" + OPENING);
  test::LoadScene("Tutorial");
  test::StepFrames();
  ASSERT_TRUE(DailyBonusPanel::IsShowing());
  EXPECT_THAT(ProbeStep::calls, ElementsAre("Intro.init", "Next.init", "Intro.wait"));

  Scenes::FindComponent<DailyBonusPanel>()->ClaimDailyBonus();
  // The panel does not vanish in the same call as the claim, so frames are stepped until the
  // object can no longer be found.
  ASSERT_TRUE(test::StepUntil([] { return !Object::Find("Calendar"); }));
  EXPECT_THAT(ProbeStep::calls, ElementsAre("Intro.init", "Next.init", "Intro.wait", "Intro.begin"));

  // However often it is begun, it hands over once.
  TutorialActivities::BeginTutorial();
  ProbeStep::calls.clear();
  Step("Intro").Complete();
  EXPECT_THAT(ProbeStep::calls, ElementsAre("Next.wait"));
}

TEST_F(Driver, WithNoClaimDueTheOpeningBeginsByItself) {
  // This has to come before the scene loads, because the calendar decides whether to open as the
  // scene starts.
  GameData::GetDailyBonusData()->TakeDailyBonus();  // day 0 is taken: the calendar stays shut
  test::AddAsset("scenes/Tutorial.yaml", "- {template: DailyBonus/Calendar}" + OPENING);
  test::LoadScene("Tutorial");
  // No panel closes in this test, so "Intro.begin" has to come from the start of the scene itself.
  test::StepFrames(2);
  EXPECT_FALSE(DailyBonusPanel::IsShowing());
  EXPECT_THAT(ProbeStep::calls, ElementsAre("Intro.init", "Next.init", "Intro.wait", "Intro.begin"));
}

/// The shore: the creature at the origin, a diamond step and a key step ahead, and the boat behind.
class Shore : public Driver {
 protected:
  void SetUp() override {
    Driver::SetUp();
    // Old saves are deleted first, so a file found later in a test was written during that test.
    for (const char* file : {test::PROGRESS_FILE, test::CHARACTER_FILE, test::WALLET_FILE})
      std::filesystem::remove(engine::Folders::Persistent() / file);
    test::LoadScene("TutorialShore");
    character = Scenes::FindComponent<TutorialCharacter>();
    character->Initialize();
    character->Hide();
    character->Appear();
    // Half a second lets the appearance pass before a test sends the creature anywhere.
    test::StepSeconds(0.5f);
  }

  /// Lands the current step's pickup.
  static TutorialReward& Landed() {
    // A plain search is enough for the current step's pickup. Where an object may not be active
    // yet, the tests search with Search::All.
    const Ref<TutorialReward> reward = Scenes::FindComponent<TutorialReward>();
    // EXPECT is used because ASSERT returns without a value, which a function returning a
    // reference cannot do.
    EXPECT_TRUE(test::StepUntil([reward] { return reward->HasLanded(); }));
    return *reward;
  }

  /// Stops on the current step's pickup and waits for it to pay.
  void CollectThePickup() {
    const Ref<TutorialReward> reward = &Landed();
    WalkTo(reward->Owner().Position());
    // The Ref turns null once the pickup is destroyed, and that is the sign that it has been
    // collected.
    ASSERT_TRUE(test::StepUntil([reward] { return !reward; }));
  }

  void WalkTo(Vec3 point) {
    character->GoTo(point);
    ASSERT_TRUE(test::StepUntil([this] { return character->CurrentState() == TutorialCharacter::State::IDLE; }));
  }

  // Tests compare these balances with a value read beforehand, so the wallet's starting amount
  // does not matter.
  static int Diamonds() { return Wallet::Instance()->DiamondBalance(); }
  static int Keys() { return Wallet::Instance()->KeyBalance(); }

  Ref<TutorialCharacter> character;
};

TEST_F(Shore, APickupIsCollectedByStoppingOnItNotByCrossingIt) {
  const Ref<TutorialReward> diamond = &Landed();
  EXPECT_EQ(diamond->Owner().GetLayer().Name(), "Activity");
  EXPECT_TRUE(diamond->Hint()) << "a hand taps on it";
  const int diamondsBefore = Diamonds();

  // Across it and out the other side.
  bool wasHintGone = false;
  character->GoTo(Vec3(12, 0, 12));
  ASSERT_TRUE(test::StepUntil([&] {
    // Sampled while the creature walks, because the hand is back by the time it is idle and a
    // single check at the end would miss the gap.
    wasHintGone |= !diamond->Hint();
    return character->CurrentState() == TutorialCharacter::State::IDLE;
  }));
  EXPECT_TRUE(wasHintGone);
  EXPECT_TRUE(diamond->Hint()) << "the hand comes back when the creature leaves";
  EXPECT_EQ(Diamonds(), diamondsBefore);
  EXPECT_TRUE(funnel.empty());

  WalkTo(diamond->Owner().Position());
  ASSERT_TRUE(test::StepUntil([&] { return !diamond; }));
  EXPECT_EQ(Diamonds(), diamondsBefore + 1);
  EXPECT_THAT(funnel, ElementsAre("6_DiamondFound"));
  EXPECT_EQ(TutorialActivities::Instance()->CurrentActivity()->Owner().name, "KeyStep");
}

// The two taps are equally near the camera and both away from the pickup, so the post is what
// makes the difference between them.
TEST_F(Shore, ATapThroughSomethingOnThePickupsFirstLayerHidesItsHandForOneWait) {
  using presentation::UIHintState;
  const Ref<TutorialReward> diamond = &Landed();
  // Nearer the camera than the pickup, on the layer the pickup fell on; the pointer's own ray passes through it.
  test::Spawn("{name: Post, layer: Ignore Raycast, position: [-20, 0, -20], BoxCollider: {size: [2, 4, 2]}}");
  const struct {
    const char* tap;
    Vec3 point;
    bool hides;
  } taps[] = {{"through the post", {-20, 1, -20}, true}, {"on the open ground just as near", {20, 0, -20}, false}};
  for (const auto& [tap, point, hides] : taps) {
    SCOPED_TRACE(tap);
    // Both cases must start from a showing hand. The first tap hides it, so the second case waits
    // here for its return.
    ASSERT_TRUE(test::StepUntil([&] { return diamond->Hint()->State() == UIHintState::TAP; }));
    test::Tap(Vec2(Camera::Main()->WorldToScreen(point)));
    EXPECT_EQ(diamond->Hint()->State() != UIHintState::TAP, hides);
  }
  EXPECT_TRUE(test::StepUntil([&] { return diamond->Hint()->State() == UIHintState::TAP; })) << "the hand comes back";
}

// The pebble touches the key before the creature arrives and leaves while the creature is on it.
// If that exit were taken for the creature's own, the key would not pay.
TEST_F(Shore, AnotherColliderLeavingAKeyLeavesTheCreatureOnIt) {
  CollectThePickup();
  const Ref<TutorialReward> key = &Landed();
  EXPECT_TRUE(dynamic_cast<TutorialKey*>(key.Get()));
  const int keysBefore = Keys();

  Object& pebble = test::Spawn("{name: Pebble, Body: {isKinematic: true}, SphereCollider: {radius: 0.3}}");
  pebble.SetPosition(key->Owner().Position());
  // Two frames give the overlap of pebble and key time to be noticed before the creature sets off.
  test::StepFrames(2);
  character->GoTo(key->Owner().Position());
  // The hand goes when the creature reaches the key, so the pebble is moved away after that moment
  // and not before.
  ASSERT_TRUE(test::StepUntil([&] { return !key->Hint(); }));
  pebble.SetPosition(Vec3(40, 0, 40));
  ASSERT_TRUE(test::StepUntil([&] { return !key; }));
  EXPECT_EQ(Keys(), keysBefore + 1);
  EXPECT_THAT(funnel, ElementsAre("6_DiamondFound", "16_KeyFound"));
}

TEST_F(Shore, BoardingTheBoatSavesTheBagAndTheEndAndSailsHome) {
  CollectThePickup();
  CollectThePickup();

  // The boat is brought out by hand: found with Search::All, made active, then initialised, all
  // before the creature walks to it.
  Object& boat = Scenes::FindComponent<TutorialSailAway>(Search::All)->Owner();
  boat.SetActive(true);
  boat.GetComponent<TutorialSailAway>()->Init();
  // Nothing is on disk yet, so the progress file read below must come from boarding.
  EXPECT_FALSE(test::HasSave(test::PROGRESS_FILE));
  character->GoTo(boat.Position());
  // The diamond and the key have reported already, so boarding is the third entry.
  ASSERT_TRUE(test::StepUntil([this] { return funnel.size() == 3; }));
  EXPECT_EQ(funnel.back(), "18_BoardedShip");
  EXPECT_TRUE(GameData::IsTutorialCompleted());
  EXPECT_THAT(test::ReadSave(test::PROGRESS_FILE), HasSubstr(R"("tutorialCompleted":true)"));
  EXPECT_TRUE(test::HasSave(test::CHARACTER_FILE));
  EXPECT_TRUE(test::HasSave(test::WALLET_FILE));
  EXPECT_EQ(Scenes::Active().Name(), "TutorialShore") << "Home waits for the screen to go dark";
  ASSERT_TRUE(test::StepUntil([] { return Scenes::Active().Name() == "Home"; }));
}

TEST_F(Shore, AStepWaitsInItsRingThenLeadsTheCreatureToItsTask) {
  Object& well = test::Spawn(
      "{name: Well, position: [-10, 0, -4], AreaStep: {}, children: [{name: Ring, layer: Activity, "
      "SphereCollider: {radius: 3, isTrigger: true}, TutorialActiveArea: {}}]}");
  AreaStep& step = *well.GetComponent<AreaStep>();
  TutorialGround& ground = *Scenes::FindComponent<TutorialGround>();
  // This step is not a child of the driver, so the test makes the driver's calls itself,
  // Initialize before SetToWaiting.
  step.Initialize();
  step.SetToWaiting();
  EXPECT_TRUE(step.HasHint());
  EXPECT_EQ(step.State(), State::WAITING);

  // The ring has its centre at (-10, 0, -4) and a radius of 3. This stop is 6 units from the
  // centre, so outside; the next, at (-9, 0, -4), is 1 unit away, so inside.
  WalkTo(Vec3(-4, 0, -4));
  EXPECT_EQ(step.begun, 0) << "a stop outside the ring does nothing";
  character->GoTo(Vec3(-9, 0, -4));
  // The ground is locked first, while the creature is being led, and Begin follows when it
  // arrives. Waiting in this order checks both stages.
  ASSERT_TRUE(test::StepUntil([&] { return !ground.IsWalkable(); }));
  ASSERT_TRUE(test::StepUntil([&] { return step.begun > 0; }));
  EXPECT_LT(glm::distance(character->Position(), Vec3(-10, 0, -2)), 0.1f);
  EXPECT_EQ(step.State(), State::IN_PROGRESS);

  // About 1.4 units from the centre, so inside the ring again, but the step is already in
  // progress.
  WalkTo(Vec3(-9, 0, -5));
  EXPECT_EQ(step.begun, 1) << "later stops in the ring begin nothing";
  step.Complete();
  EXPECT_TRUE(ground.IsWalkable());
}

// The gate covers z from -6.5 to -3.5, so the walk from the origin to z = -10 crosses it and so
// does the way back. It switches itself off at the first entry, which leaves the count at 1.
TEST_F(Shore, TheSailingActivatorFiresOnce) {
  Object& gate = test::Spawn(
      "{name: Gate, layer: Activity, position: [0, 0, -5], SphereCollider: {radius: 1.5, isTrigger: true}, "
      "TutorialSailingActivator: {}}");
  int entries = 0;
  gate.GetComponent<TutorialSailingActivator>()->OnCharacterEntered.Add([&] { ++entries; });
  WalkTo(Vec3(0, 0, -10));
  WalkTo(Vec3(0, 0, 0));
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(gate.IsActive());
}

TEST_F(Shore, TheDevelopersPanelCarriesTheEggHomeOnlyOnTheFirstRun) {
  for (const bool wasCompleted : {false, true}) {
    SCOPED_TRACE(wasCompleted ? "completed before" : "first run");
    // The first pass saves the egg's skin, so the file is removed or the second pass would find
    // "Tiger" left over from the first.
    std::filesystem::remove(engine::Folders::Persistent() / test::CHARACTER_FILE);
    GameData::SetTutorialCompleted(wasCompleted);
    Object& egg = test::Spawn("{name: Egg, template: Eggs/IslandEgg, position: [20, 0, 20]}");
    egg.GetComponent<world::PortableItem>()->RestoreSkin("Tiger");
    Object& panel = test::Spawn("{name: Skip, TutorialSkip: {itemsBag: ../Wuffet/Figure/Basket, egg: ../Egg}}");
    panel.GetComponent<TutorialSkip>()->Skip();
    // The skin's name serves as a mark to look for in the save. HasSave comes first so that a
    // missing file counts as not saved and is not read.
    const bool savedTheEgg =
        test::HasSave(test::CHARACTER_FILE) && test::ReadSave(test::CHARACTER_FILE).find("Tiger") != std::string::npos;
    EXPECT_EQ(savedTheEgg, !wasCompleted);
    EXPECT_THAT(test::ReadSave(test::PROGRESS_FILE), HasSubstr(R"("tutorialCompleted":true)"));
    ASSERT_TRUE(test::StepUntil([] { return Scenes::Active().Name() == "Home"; }));
    // Skipping ends in Home, so the next pass needs the shore again, and `character` must point
    // into the newly loaded scene.
    test::LoadScene("TutorialShore");
    character = Scenes::FindComponent<TutorialCharacter>();
  }
}

TEST_F(Shore, TheDevelopersPanelStepsTheGameSpeed) {
  Object& panel = test::Spawn("{name: Skip, TutorialSkip: {timeScaleText: Text}, children: [{name: Text, Label: {}}]}");
  TutorialSkip& skip = *panel.GetComponent<TutorialSkip>();
  // The presses build on each other, so their order matters. From 1 the speed goes up by whole
  // steps to 3 and back down to 1, then down by a tenth to 0.9 and up again to 1.0.
  const std::pair<void (TutorialSkip::*)(), const char*> presses[] = {
      {&TutorialSkip::IncrementTimeScale, "Timescale: 2.0"}, {&TutorialSkip::IncrementTimeScale, "Timescale: 3.0"},
      {&TutorialSkip::DecrementTimeScale, "Timescale: 2.0"}, {&TutorialSkip::DecrementTimeScale, "Timescale: 1.0"},
      {&TutorialSkip::DecrementTimeScale, "Timescale: 0.9"}, {&TutorialSkip::IncrementTimeScale, "Timescale: 1.0"},
  };
  for (const auto& [press, shown] : presses) {
    (skip.*press)();
    EXPECT_EQ(Object::Find("Skip/Text")->GetComponent<engine::Label>()->text, shown);
  }
  // The time scale is global, so it is set back to exactly 1 for the frames that follow.
  Time::SetScale(1);
  // The panel hides on its first frame, so the presses above had to come before it.
  test::StepFrames();
  EXPECT_FALSE(panel.IsActive()) << "it hides as it starts";
}

}  // namespace
}  // namespace tutorial
