/*
 * Plays the matching minigame, from how one creature sorts its rig's animations to how a whole
 * game is won, left and begun again. The fixture builds a game from text and leaves it waiting, so
 * a test calls Begin before it taps. Most taps are followed by enough simulated time for the
 * reaction to end, because a tap during the reaction does not count. Wins are counted through the
 * game's completion event, so a game that paid twice would show.
 */
#include "minigames/matching/matching.h"

#include <list>

#include "app/game.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/rig.h"
#include "minigames/matching/matchable.h"
#include "presentation/rigs/rig_animation_base.h"
#include "support/engine_test.h"

namespace minigames {
namespace {

using Mode = Matching::MatchingMode;

/// Longer than a tap's reaction, and than a creature takes to shrink away and come back.
constexpr float REACTION_TIME = 0.6f;
constexpr float RETURN_TIME = 1.3f;

class MatchingGame : public testing::Test {
 protected:
  void SetUp() override { app::InstallGame(); }

  // Takes at most four creatures, one for each entry of KINDS, placed 4 units apart. The game is
  // initialized and waiting on return, but not begun.
  Matching& Spawn(Mode mode, int creatureCount = 3) {
    static const char* const KINDS[] = {"Crab", "Parrot", "Pepper", "Camel"};
    std::string yaml = fmt::format(
        "{{name: Game, Matching: {{currentMode: {}, rewardCount: 0, failedClickParticles: Matching/FailPuff}}, "
        "children: [",
        mode == Mode::EASY ? "EASY" : "REGULAR");
    for (int i = 0; i < creatureCount; ++i) {
      yaml += fmt::format("{{template: Matching/{}, position: [{}, 0, 0]}},", KINDS[i], 4 * i);
    }
    Matching& game = *test::Spawn(yaml + "]}").GetComponent<Matching>();
    // Subscribed before Initialize, so that no completion can be missed. The counter belongs to
    // the fixture and adds up over the games a test spawns.
    game.OnActivityCompleted.Add([this](world::Activity&, bool isWon) { m_wins += isWon ? 1 : 0; });
    game.Initialize();
    game.SetToWaiting();
    return game;
  }

  // Waits out the reaction so that the next tap counts. Tests that need a second tap to fall
  // inside the reaction, or two events without time between them, call Clicked directly.
  static void Tap(Matchable& creature) {
    creature.Clicked({});
    test::StepSeconds(REACTION_TIME);
  }

  /// Taps each creature that looks wrong until it looks right.
  static void TurnAllRight(Matching& game) {
    for (const Ref<Matchable>& creature : game.Matchables()) {
      // A creature at its first wrong look needs as many taps as it has wrong looks: with two, one
      // tap leads to the second and another to the right look. The bound also ends the loop for a
      // creature that never turns right.
      for (int tap = 0; !creature->Correct() && tap < creature->WrongCount(); ++tap) Tap(*creature);
    }
  }

  /// The fail effects that are playing.
  static int CountPuffs() { return static_cast<int>(Scenes::FindComponents<ParticleEmitter>().size()); }

  static int CountRight(const Matching& game) {
    int right = 0;
    for (const Ref<Matchable>& creature : game.Matchables()) right += creature->Correct() ? 1 : 0;
    return right;
  }

  /// A crab, its animations renamed (and any beyond the names dropped), its skin name replaced.
  static Matchable& SpawnRenamed(const std::vector<std::string>& names, const std::string& skin) {
    // A std::list never moves its elements, so a rig handed to a figure keeps its address when a
    // later call adds another, and being static it outlives this function.
    static std::list<Rig> rigs;
    Rig& rig = rigs.emplace_back(Rig::Load("matching_crab"));
    // Cutting the list to the given names leaves no animation of the crab's own to be sorted along
    // with them.
    rig.animations.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) rig.animations[i].name = names[i];
    Object& creature = test::Spawn("{template: Matching/Crab}");
    const Ref<RigRenderer> figure = creature.GetComponentInChildren<RigRenderer>();
    figure->SetRig(rig, "3Crab");
    // Rig and skin are replaced before Initialize, so that the creature starts up with the new
    // names.
    figure->initialSkinName = skin;
    Matchable& matchable = *creature.GetComponent<Matchable>();
    matchable.Initialize();
    return matchable;
  }

  int m_wins = 0;
};

TEST_F(MatchingGame, ACreatureReadsItsLooksAndItsAllowanceFromItsRig) {
  Matchable& crab = *Spawn(Mode::REGULAR).Matchables().front();
  EXPECT_EQ(crab.BaseInactive(), "Crab_Base_Inactive");
  EXPECT_EQ(crab.BaseCorrect(), "Crab_Base_Right");
  EXPECT_THAT(crab.BaseWrong(), testing::ElementsAre("Crab_Wrong_1", "Crab_Wrong_2"));
  EXPECT_EQ(crab.IdleAnimation(), "Crab_Anim_Idle");
  EXPECT_EQ(crab.ClickAnimation(), "Crab_Anim_Click");
  EXPECT_THAT(crab.LifeLostAnimations(),
              testing::ElementsAre("Crab_Life_1_Click", "Crab_Life_2_Click", "Crab_Life_3_Click"));
  // Three hearts can be in four states, from none lost to all lost, so there is one more idle
  // animation than there are loss animations.
  EXPECT_THAT(crab.LifeIdleAnimations(),
              testing::ElementsAre("Crab_Life_1", "Crab_Life_2", "Crab_Life_3", "Crab_Life_4"));
  EXPECT_EQ(crab.Lives(), 3);
}

TEST_F(MatchingGame, AnimationsAreSortedByTheFirstRuleThatTheirNameMeets) {
  const Matchable& creature = SpawnRenamed(
      {"Fox_Base_Inactive", "Fox_Wrong_Right", "Fox_Wrong_1", "Wrong", "Fox_Wrong_Idle", "Fox_Anim_Idle",
       "Fox_Anim_Click_Empty", "Fox_Click", "Fox_Life_Empty", "Fox_Life_1", "Fox_Life_1_Click", "Fox_Base_right"},
      "Fox");
  // The order of the rules decides between names that fit several: "Fox_Wrong_Right" counts as the
  // right look and not as a wrong one, and "Fox_Wrong_Idle" as a wrong look and not as the idle
  // animation.
  EXPECT_EQ(creature.BaseInactive(), "Fox_Base_Inactive");
  EXPECT_EQ(creature.BaseCorrect(), "Fox_Wrong_Right");
  // A name of one part has none before its last.
  EXPECT_THAT(creature.BaseWrong(), testing::ElementsAre("Fox_Wrong_1", "Fox_Wrong_Idle"));
  EXPECT_EQ(creature.IdleAnimation(), "Fox_Anim_Idle");
  EXPECT_EQ(creature.ClickAnimation(), "Fox_Anim_Click_Empty");
  // A name of two parts has no third.
  EXPECT_THAT(creature.LifeLostAnimations(), testing::ElementsAre("Fox_Click", "Fox_Life_1_Click"));
  // This list takes what met no earlier rule, such as the lone "Wrong" and "Fox_Base_right", whose
  // small letter keeps it from being the right look. "Fox_Life_Empty" ends up in none of the
  // lists.
  EXPECT_THAT(creature.LifeIdleAnimations(), testing::ElementsAre("Wrong", "Fox_Life_1", "Fox_Base_right"));
  // The skin name "Fox" holds no number from which an allowance could be read.
  EXPECT_EQ(creature.Lives(), 0);
}

TEST_F(MatchingGame, ACreatureWithoutAllowanceRightLookOrHeartsStillPlays) {
  Matchable& creature = SpawnRenamed({"Fox_Base_Inactive", "Fox_Wrong_1", "Fox_Anim_Idle", "Fox_Anim_Click"}, "");
  const RigTracks& tracks = creature.RigBase()->Tracks();
  EXPECT_EQ(tracks.CurrentName(0), "Fox_Base_Inactive");
  // There is one wrong look, so 0 is the only valid index. The values just outside it on either
  // side must leave the current look alone.
  for (const int outside : {-1, 1}) {
    creature.SetWrong(outside);
    creature.ClickedWrong(outside);
    EXPECT_EQ(tracks.CurrentName(0), "Fox_Base_Inactive") << outside;
  }
  creature.SetWrong(0);
  // Without a right look the request changes nothing, and the creature does not count as correct.
  creature.SetCorrect();
  EXPECT_FALSE(creature.Correct());
  EXPECT_EQ(tracks.CurrentName(0), "Fox_Wrong_1");
  EXPECT_EQ(tracks.CurrentName(2), "");

  // With no taps allowed, the first makes it fail.
  int fails = 0;
  creature.OnFail.Add([&](Matchable&) { ++fails; });
  creature.SetToWaiting();
  creature.Begin();
  creature.Clicked({});
  EXPECT_EQ(fails, 1);
  // Failing sets the tap count back, so the tap that caused it is not carried into the next try.
  EXPECT_EQ(creature.ClickCount(), 0);
  EXPECT_EQ(tracks.CurrentName(0), "Fox_Base_Inactive");
  test::StepSeconds(RETURN_TIME);
  EXPECT_EQ(tracks.CurrentName(0), "Fox_Wrong_1");
  // A right look that it lacks leaves it with the tap reaction alone.
  creature.ClickedCorrect();
  // Track 0 carries the look and track 1 the tap reaction, while the hearts use track 2.
  EXPECT_EQ(tracks.CurrentName(0), "Fox_Wrong_1");
  EXPECT_EQ(tracks.CurrentName(1), "Fox_Anim_Click");
}

TEST_F(MatchingGame, TapsCycleThroughTheLooksAndOneTapTooManyMakesTheCreatureComeBackAnew) {
  Matching& game = Spawn(Mode::REGULAR);
  game.Begin();
  Matchable& crab = *game.Matchables().front();
  int fails = 0;
  crab.OnFail.Add([&](Matchable&) { ++fails; });
  // SetWrong counts from 0 but CurrentWrongId from 1. Index 0 is id 1, so the next tap leads to id
  // 2.
  crab.SetWrong(0);
  const float size = crab.Owner().LocalScale().x;

  crab.Clicked({});
  EXPECT_EQ(crab.CurrentWrongId(), 2);
  crab.Clicked({});  // during the reaction
  EXPECT_EQ(crab.ClickCount(), 1);
  test::StepSeconds(REACTION_TIME);
  // This is the second tap that counts and takes the crab from its last wrong look to the right
  // one. The third wraps round to id 1.
  Tap(crab);
  EXPECT_TRUE(crab.Correct());
  Tap(crab);
  EXPECT_FALSE(crab.Correct());
  EXPECT_EQ(crab.CurrentWrongId(), 1);
  // The last of its hearts goes.
  EXPECT_EQ(crab.RigBase()->Tracks().CurrentName(2), "Crab_Life_3_Click");
  EXPECT_EQ(fails, 0);

  // The crab has 3 lives, so three taps are allowed and the fourth makes it fail. It stays locked
  // until it has come back.
  crab.Clicked({});
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(crab.IsGameOver());
  test::StepSeconds(0.7f);
  // At 0.7 s it has almost vanished, and the wait that follows covers its growth back to the size
  // noted at the start.
  EXPECT_LT(crab.Owner().LocalScale().x, 0.05f * size);
  test::StepSeconds(RETURN_TIME);
  EXPECT_NEAR(crab.Owner().LocalScale().x, size, 0.001f);
  EXPECT_FALSE(crab.IsGameOver());
  EXPECT_EQ(crab.ClickCount(), 0);
  EXPECT_FALSE(crab.Correct());
  EXPECT_EQ(crab.CurrentLife(), 0);
  // The hearts begin again from the first, which shows that the restored allowance can really be
  // spent.
  crab.SpendLife();
  EXPECT_EQ(crab.CurrentLife(), 1);
}

TEST_F(MatchingGame, ARegularGameIsWonOnlyWithAllRightAtOnceAndPaysOnceHoweverOftenItWasLeft) {
  Matching& game = Spawn(Mode::REGULAR);
  EXPECT_EQ(CountRight(game), 1);
  for (int leaving = 0; leaving < 3; ++leaving) {
    game.Begin();
    // Puffs of an earlier round may still be playing, so the new ones are measured as a
    // difference.
    const int puffs = CountPuffs();
    game.Reset();
    // Each creature shrinks away once, with one fail effect.
    EXPECT_EQ(CountPuffs(), puffs + 3) << leaving;
    test::StepSeconds(RETURN_TIME);
  }
  game.Begin();
  // Tapping the right ones on makes them wrong again.
  for (const Ref<Matchable>& creature : game.Matchables()) {
    if (creature->Correct()) Tap(*creature);
  }
  EXPECT_EQ(CountRight(game), 0);
  TurnAllRight(game);
  EXPECT_TRUE(game.IsActivityCompleted());
  // The game was begun four times and left three times, and still the win is reported once.
  EXPECT_EQ(m_wins, 1);
  for (const Ref<Matchable>& creature : game.Matchables()) {
    EXPECT_TRUE(creature->IsGameOver());
    creature->Clicked({});
  }
  EXPECT_EQ(m_wins, 1);
}

TEST_F(MatchingGame, ARightCreatureThatFailsAsTheGameIsWonComesBackWon) {
  Matching& game = Spawn(Mode::REGULAR);
  game.Begin();
  Ref<Matchable> failing;
  std::vector<Ref<Matchable>> others;
  for (const Ref<Matchable>& creature : game.Matchables()) {
    if (creature->Correct()) {
      failing = creature;
      continue;
    }
    // One tap short of right.
    while (creature->CurrentWrongId() < creature->WrongCount()) Tap(*creature);
    // These creatures now show their last wrong look, so one tap each will finish the game.
    others.push_back(creature);
  }
  ASSERT_TRUE(failing);
  const float size = failing->Owner().LocalScale().x;
  while (failing->ClickCount() < failing->Lives()) Tap(*failing);
  // With two wrong looks and three lives, as the crab has, three taps lead once round the cycle.
  // The creature is right again with its allowance spent, so the next tap makes it fail.
  ASSERT_TRUE(failing->Correct());
  failing->Clicked({});
  ASSERT_TRUE(failing->IsGameOver());
  // No time is stepped after the failing tap, so the win comes while that creature is still on its
  // way out.
  for (const Ref<Matchable>& creature : others) creature->Clicked({});
  ASSERT_TRUE(game.IsActivityCompleted());

  test::StepSeconds(RETURN_TIME);
  EXPECT_NEAR(failing->Owner().LocalScale().x, size, 0.001f);
  // It came back right and locked, so this tap must not turn it wrong.
  failing->Clicked({});
  EXPECT_TRUE(failing->Correct());
  EXPECT_TRUE(failing->IsGameOver());
}

TEST_F(MatchingGame, AnEasyGameWithOneCreatureForEachWrongLookShowsEachOnce) {
  Matching& game = Spawn(Mode::EASY);
  std::vector<int> looks;
  for (const Ref<Matchable>& creature : game.Matchables()) {
    // Subtracting 1 turns the id into an index. Of three creatures one begins right, which leaves
    // two for the two wrong looks.
    if (!creature->Correct()) looks.push_back(creature->CurrentWrongId() - 1);
  }
  EXPECT_THAT(looks, testing::ElementsAre(0, 1));
}

TEST_F(MatchingGame, AnEasyGameLocksWhatTurnsRightAndCanBeWonAfterAnyReset) {
  Matching& game = Spawn(Mode::EASY, 4);
  game.Begin();
  Ref<Matchable> first;
  for (const Ref<Matchable>& creature : game.Matchables()) {
    if (creature->Correct()) first = creature;
  }
  ASSERT_TRUE(first);
  // In an easy game being right locks a creature at once, so the tap below is not even counted.
  EXPECT_TRUE(first->IsPartDisabled());
  first->Clicked({});
  EXPECT_EQ(first->ClickCount(), 0);

  // Until the creature that began right has had to turn right again.
  for (int leaving = 0; leaving < 20 && first->Correct(); ++leaving) {
    // A reset can choose another creature to begin right. The loop stops as soon as the first one
    // begins wrong, and gives up after 20 tries.
    game.Reset();
    test::StepSeconds(RETURN_TIME);
    game.Begin();
  }
  ASSERT_FALSE(first->Correct());
  TurnAllRight(game);
  for (const Ref<Matchable>& creature : game.Matchables())
    EXPECT_TRUE(creature->IsPartDisabled() || creature->IsGameOver());
  EXPECT_TRUE(game.IsActivityCompleted());
  EXPECT_EQ(m_wins, 1);
}

}  // namespace
}  // namespace minigames
