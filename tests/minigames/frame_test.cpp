/*
 * Checks what surrounds a minigame: its pause and win popups, the heart row, the launchers on an
 * island and the settings applied on the way out. Game and Launcher are bare subclasses that let
 * the base classes be tested alone; they are registered as components so that scene text can name
 * them. Popups are not pressed on screen: Requests keeps the callbacks sent with each request, and
 * a test runs them as the buttons would. Launcher tests follow a gift from its offer through a
 * loss, a win or a withdrawal.
 */
#include "app/game.h"
#include "engine/particles/particle_emitter.h"
#include "minigames/frame/minigame.h"
#include "minigames/frame/minigame_base.h"
#include "minigames/frame/minigame_player_ui.h"
#include "presentation/popups/popup_controller.h"
#include "support/engine_test.h"
#include "support/skip_calendar.h"
#include "world/character/character.h"
#include "world/travel/minigame_settings.h"
#include "world/travel/trigger_area_scene_loader.h"

namespace minigames {
namespace {

using presentation::PopupController;

/// A minigame scene's controller that remembers what it reported.
class Game final : public MinigameBase {
 public:
  std::vector<bool> reported;
  // Records the result before passing it on, so the list holds every report in order, including
  // repeated ones.
  void Complete(bool success) override {
    reported.push_back(success);
    MinigameBase::Complete(success);
  }
};

/// A launcher with nothing of its own.
class Launcher final : public Minigame {};

/// What the popups were asked for, with the actions that their buttons would run.
struct Requests {
  std::vector<std::pair<Callback, Callback>> pauses;
  int wins = 0;

  // Runs when the fixture is constructed, which is before SetUp() installs the game, so both
  // listeners are in place before the game object exists.
  Requests() {
    PopupController::OnPausePopupCall.Add([this](Callback onLeave, Callback onContinue) {
      pauses.emplace_back(std::move(onLeave), std::move(onContinue));
    });
    PopupController::OnWinPopupCall.Add([this](const Callback&) { ++wins; });
  }
};

class Frame : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    // Has to come before the scene is loaded, as the text below names the Game component.
    engine::RegisterComponents<Game>();
    test::LoadSceneText("- {name: Game, Game: {}}");
    game = engine::Object::Find("Game")->GetComponent<Game>();
  }

  Requests requests;
  Ref<Game> game;
};

TEST_F(Frame, APauseAsksForOnePopupWhoseButtonsResumeOrLeaveWithALoss) {
  game->Pause(true);
  // The second call finds the game already paused and asks for no further popup.
  game->Pause(true);
  ASSERT_EQ(requests.pauses.size(), 1);
  EXPECT_TRUE(game->IsPaused());
  // The second callback of the pair is the continue button, the first is the leave button.
  requests.pauses[0].second();
  EXPECT_FALSE(game->IsPaused());

  // With false the game pauses silently, without a popup.
  game->Pause(false);
  EXPECT_TRUE(game->IsPaused());
  EXPECT_EQ(requests.pauses.size(), 1);
  // Needed because a pause request made while paused opens no popup, and the next step expects
  // one.
  game->Unpause();

  game->Pause(true);
  ASSERT_EQ(requests.pauses.size(), 2);
  // Leaving an unfinished game reports a loss.
  requests.pauses[1].first();
  EXPECT_THAT(game->reported, testing::ElementsAre(false));
}

TEST_F(Frame, AWinIsReportedAfterALossAndLeavingAfterItKeepsTheWin) {
  game->Lose();
  game->Win();
  EXPECT_EQ(requests.wins, 1);
  // The back key still pauses once the game is won; leaving then must not undo the win.
  game->Pause(true);
  ASSERT_EQ(requests.pauses.size(), 1);
  requests.pauses[0].first();
  // The loss, the win, and then the leave, which repeats the win instead of reporting a loss.
  EXPECT_THAT(game->reported, testing::ElementsAre(false, true, true));
}

TEST(HeartRow, TheFirstReportBuildsTheRowAndLaterOnesShowAsManyAsAreLeft) {
  app::InstallGame();
  // The outer object is the prefab's root. Its second child carries the animations, which last
  // 0.05 seconds so that a short step completes them.
  test::AddAsset("templates/TestHeart.yaml", R"(
name: Heart
children:
  - {name: Back}
  - name: Heart
    TweenAnimator:
      data:
        - {animName: Appear, changeScale: true, scale: 1, duration: 0.05, doNotWaitForComplete: true}
        - {animName: Disappear, changeScale: true, scale: 0, duration: 0.05, doNotWaitForComplete: true}
)");
  test::LoadSceneText(R"(
- name: Hearts
  MinigamePlayerUI: {panelGO: ., heartPrefab: TestHeart}
)");
  const auto row = engine::Object::Find("Hearts")->GetComponent<MinigamePlayerUI>();
  const auto shown = [&] {
    test::StepSeconds(0.2f);
    std::vector<bool> hearts;
    // A heart counts as shown by the scale of its second child; the back stays in place when the
    // heart is lost, so the row keeps its length.
    for (const engine::Object* heart : row->Owner().Children()) hearts.push_back(heart->Child(1).LocalScale().x > 0.5f);
    return hearts;
  };
  using testing::ElementsAre;
  // No row exists until the first report, whose value also becomes the default health.
  MinigameBase::OnHealthChanged.Raise(3);
  EXPECT_THAT(shown(), ElementsAre(true, true, true));
  EXPECT_EQ(row->DefaultHealth(), 3);
  MinigameBase::OnHealthChanged.Raise(2);
  EXPECT_THAT(shown(), ElementsAre(true, true, false));
  MinigameBase::OnHealthChanged.Raise(0);
  EXPECT_THAT(shown(), ElementsAre(false, false, false));
  MinigameBase::OnHealthChanged.Raise(3);
  EXPECT_THAT(shown(), ElementsAre(true, true, true));
  // A value above the default adds a heart and raises the default to 4, whereas the refill to 3
  // above reused the row.
  MinigameBase::OnHealthChanged.Raise(4);
  EXPECT_THAT(shown(), ElementsAre(true, true, true, true));
  EXPECT_EQ(row->DefaultHealth(), 4);
  EXPECT_EQ(row->CurrentHealth(), 4);
}

// Climb and Lost belong to the zone's first visit and Later to the second, so Later starts out
// disabled. Climb's Sign is active in the text on purpose: the launcher has to hide it until there
// is a gift.
constexpr const char* ISLAND = R"(
- {name: Essentials, template: World/Essentials}
- name: Island
  ActivityManager: {island: Ice}
  children:
    - name: Main
      IslandZone: {visits: [{mainActivities: [Climb, Lost]}, {mainActivities: [Later]}]}
      children:
        - name: Climb
          position: [10, 0, 6]
          Launcher: {targetSceneName: Jumper, rewardCount: 0, giftSign: Sign, giftSign2: Sign2,
                     giftAvailableParticles: Jumper/GiftGlitter}
          children:
            - {name: Sign, active: true}
            - {name: Sign2}
        - {name: Lost, position: [-10, 0, 6], Launcher: {targetSceneName: NoSuchScene, rewardCount: 0}}
        - name: Later
          Launcher: {targetSceneName: Jumper, rewardCount: 0, giftSign: Sign, giftAvailableParticles: Jumper/GiftGlitter}
          children: [{name: Sign}]
)";

class Launchers : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::SkipCalendar();
    engine::RegisterComponents<Launcher>();
    test::LoadSceneText(ISLAND);
    // Lets the island start its activities; the tests rely on Climb waiting by then.
    test::StepFrames(2);
    climb = engine::Object::Find("Main/Climb")->GetComponent<Launcher>();
  }

  // The scene text gives the launchers no emitters of their own, so the emitters found are those
  // added by gift offers.
  static int Glitters(const Launcher& launcher) {
    return static_cast<int>(launcher.GetComponentsInChildren<engine::ParticleEmitter>().size());
  }
  // Looks at the scale as well as the active flag, so a sign that has shrunk away counts as hidden
  // even while its object is active.
  static bool SignShown(const Launcher& launcher, const char* sign) {
    const engine::Object& found = *launcher.Owner().FindChild(sign);
    return found.IsActive() && found.LocalScale().x > 0.5f;
  }
  static engine::Vec3 CreatureAt() { return world::Character::Instance()->Owner().Position(); }

  Ref<Launcher> climb;
};

TEST_F(Launchers, OnlyAWaitingOneOffersAGiftAndTheOfferIsShownOnce) {
  EXPECT_FALSE(SignShown(*climb, "Sign"));
  climb->EnableGiftAward([](int) {});
  // A repeated offer must not create a second glitter.
  climb->EnableGiftAward([](int) {});
  EXPECT_EQ(Glitters(*climb), 1);
  EXPECT_TRUE(SignShown(*climb, "Sign"));
  EXPECT_TRUE(SignShown(*climb, "Sign2"));

  const auto later = engine::Object::Find("Main/Later")->GetComponent<Launcher>();
  ASSERT_TRUE(later->IsActivityDisabled());
  int paid = 0;
  later->EnableGiftAward([&](int) { ++paid; });
  EXPECT_EQ(Glitters(*later), 0);
  EXPECT_FALSE(SignShown(*later, "Sign"));
}

TEST_F(Launchers, ALossKeepsTheOfferAndAWinPaysTheGiftItWasGiven) {
  std::vector<int> paid;
  // The index handed to the callback on a win; nothing is paid before that.
  climb->GiftIndex = 2;
  climb->EnableGiftAward([&](int index) { paid.push_back(index); });
  // As the island finds the game's result once its scene has closed.
  climb->Reset();
  test::StepSeconds(1);
  EXPECT_TRUE(climb->IsActivityWaiting());
  EXPECT_TRUE(SignShown(*climb, "Sign"));
  EXPECT_TRUE(climb->GetComponentInChildren<engine::ParticleEmitter>()->IsEmitting());
  // The creature is put one unit in front of the launcher: Climb is at z = 6, so it stands at z =
  // 5.
  EXPECT_NEAR(glm::distance(CreatureAt(), engine::Vec3(10, 0, 5)), 0, 0.01f);
  EXPECT_TRUE(paid.empty());

  climb->Complete();
  test::StepSeconds(1);
  EXPECT_THAT(paid, testing::ElementsAre(2));
  EXPECT_FALSE(SignShown(*climb, "Sign"));
  // The emitter still exists after the payment but has stopped emitting.
  EXPECT_FALSE(climb->GetComponentInChildren<engine::ParticleEmitter>()->IsEmitting());
  EXPECT_NEAR(glm::distance(CreatureAt(), engine::Vec3(10, 0, 5)), 0, 0.01f);
  EXPECT_FALSE(world::Character::Instance()->IsLocked());
}

TEST_F(Launchers, AWithdrawnGiftIsNotPaid) {
  int paid = 0;
  climb->EnableGiftAward([&](int) { ++paid; });
  climb->DisableGiftAward();
  // Gives the sign time to go before it is checked.
  test::StepSeconds(1);
  EXPECT_FALSE(SignShown(*climb, "Sign"));
  // The win comes after the withdrawal, so the callback given earlier must have been dropped.
  climb->Complete();
  EXPECT_EQ(paid, 0);
}

TEST_F(Launchers, AGameWhoseSceneCannotBeLoadedWaitsAgain) {
  const auto lost = engine::Object::Find("Main/Lost")->GetComponent<Launcher>();
  lost->Begin();
  // The load fails, and the launcher must go back to waiting within five seconds; otherwise the
  // game could not be started again and the creature would stay locked.
  ASSERT_TRUE(test::StepUntil([&] { return lost->IsActivityWaiting(); }, 5));
  EXPECT_FALSE(world::Character::Instance()->IsLocked());
  EXPECT_NEAR(glm::distance(CreatureAt(), engine::Vec3(-10, 0, 5)), 0, 0.01f);
}

/// Notes in which scene it was asked to prepare its game.
class Settings final : public world::MinigameSettings {
 public:
  // Static, because the component belongs to the scene being left and its own fields could not be
  // read after the change.
  static inline std::vector<std::string> appliedIn;
  void Apply() override { appliedIn.push_back(engine::Scenes::Active().Name()); }
};

TEST(Settings, AnExitPreparesItsGameOnceBeforeItLeaves) {
  app::InstallGame();
  test::SkipCalendar();
  engine::RegisterComponents<Settings>();
  test::LoadScene("WalkingGround");
  test::AddAsset("scenes/Ride.yaml", "- {name: Ride}");
  test::Spawn(
      "{name: Exit, position: [8, 0, 0], TriggerAreaSceneLoader: {targetSceneName: Ride, triggerType: EnterArea},"
      " SphereCollider: {radius: 2, isTrigger: true}, Settings: {}}");
  test::StepSeconds(4);
  // Placing the character in the middle of the trigger, whose radius is 2, stands in for walking
  // into it.
  world::Character::Transform()->SetPosition({8, 0, 0});
  ASSERT_TRUE(test::StepUntil([] { return engine::Scenes::Active().Name() == "Ride"; }, 5));
  // One entry means one call, and its name shows that the old scene was still active at that
  // moment.
  EXPECT_THAT(Settings::appliedIn, testing::ElementsAre("WalkingGround"));
}

}  // namespace
}  // namespace minigames
