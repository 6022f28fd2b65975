/*
 * Tests the parts of a minigame in which walkers carry items across floors, first piece by piece
 * and then as a loaded scene. Each piece test spawns a small scene text or a template, steps
 * simulated time and reads the objects back. The tests of the controller load the Playhouse scene
 * and wait with StepUntil until the game reaches the state they need. The current theme and the
 * controller are reached through static members, so tests set the theme before they spawn what
 * reads it. Taps are mostly made by calling Pressed directly, so the collider's state is checked
 * on its own.
 */
#include "app/game.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/rig/bone_pin.h"
#include "engine/ui/label.h"
#include "minigames/spot/platforms_distributor.h"
#include "minigames/spot/spot_correct_controller.h"
#include "minigames/spot/spot_correct_data.h"
#include "minigames/spot/spot_correct_diamond_award.h"
#include "minigames/spot/spot_correct_level_text.h"
#include "minigames/spot/spot_correct_shadow_controller.h"
#include "minigames/spot/spot_correct_theme.h"
#include "minigames/spot/spot_enemy.h"
#include "minigames/spot/spot_items.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace minigames {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Gives each test the installed game and a bare scene with one camera. The tests that load the
// Playhouse do so on top of this set-up.
class SpotPieces : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::LoadSceneText("- {name: Camera, position: [0, 0, -40], Camera: {isOrthographic: true, orthographicSize: 5}}");
  }
};

/// Four floors over 20 units, each with a shadow that starts dark.
constexpr const char* FLOORS =
    R"({name: Floors, PlatformsDistributor: {topBounds: [0, 10, 0], bottomBounds: [0, -10, 0],
  platforms: [F0, F1, F2, F3]}, children: [
  {name: F0, position: [0, -6, 0], Sprite: {picture: spot/jungle/floor_1}},
  {name: F1, position: [0, -2, 0], Sprite: {picture: spot/jungle/floor_1}},
  {name: F2, position: [0, 2, 0], Sprite: {picture: spot/jungle/floor_1}},
  {name: F3, position: [0, 6, 0], Sprite: {picture: spot/jungle/floor_1}},
  {name: Shadows, SpotCorrectShadowController: {floors: [{overlayShadow: S0}, {overlayShadow: S1}, {overlayShadow: S2}, {}]},
   children: [{name: S0, Sprite: {picture: spot/stage/shade}}, {name: S1, Sprite: {picture: spot/stage/shade}},
              {name: S2, Sprite: {picture: spot/stage/shade}}]}]})";

// Gathers one alpha per floor in floor order, so that a single matcher can check the lit and the
// dark floors together.
std::vector<float> Alphas(const SpotCorrectShadowController& shadows) {
  std::vector<float> alphas;
  for (const SpotCorrectFloor& floor : shadows.Floors()) alphas.push_back(floor.Alpha());
  return alphas;
}

// The gap is the height divided by one more than the number of floors: 20 / (4 + 1) = 4. That puts
// the floors at -6, -2, 2 and 6, with a gap of 4 left at both ends as well.
TEST_F(SpotPieces, FloorsAreSpacedEvenlyAndOnlyTheLitOnesLoseTheirShadows) {
  const Ref<PlatformsDistributor> floors = test::Spawn(FLOORS).GetComponent<PlatformsDistributor>();
  EXPECT_FLOAT_EQ(floors->SpaceBetweenPlatforms(), 4);
  // A walker stands at the floor's own height plus the full height of its picture, here -2 plus
  // that height for floor 1.
  EXPECT_NEAR(floors->GetStandingPositionY(1), -2 + Object::Find("F1")->GetComponent<Sprite>()->LocalBounds().Size().y,
              1e-4);
  const SpotCorrectShadowController& shadows = *floors->ShadowController();
  // Each floor has a material of its own, so one fades without the others.
  EXPECT_EQ(shadows.Floors()[1].overlayMaterialInstance->name, "OverlayMaterialInstance_1");
  // Starts the shadows fully dark. The call is made on the fourth floor too, which has no overlay,
  // and its alpha still reads 0 further down.
  for (const SpotCorrectFloor& floor : shadows.Floors()) floor.SetOverlayMaterialAppear(1);

  floors->SetFloorActive(0);
  // Half a second brings the alpha from 1 to about 0.5, so a fade takes about a second. The next
  // 0.6 seconds carry it past its end, at 1.1 seconds in all.
  test::StepSeconds(0.5f);
  EXPECT_NEAR(shadows.Floors()[0].Alpha(), 0.5f, 0.05f);
  test::StepSeconds(0.6f);
  // A fade stops short of its end, by a frame at the most. The floor without an overlay has no shadow to change.
  constexpr float FRAME_SHARE = 1.0f / 60;
  EXPECT_THAT(Alphas(shadows), Pointwise(FloatNear(FRAME_SHARE), {0.0f, 1.0f, 1.0f, 0.0f}));
  // Kept as it stands because the fade may have ended slightly above 0. The exact comparison below
  // would fail if the second fade wrote to floor 0 at all, even to set it to 0.
  const float lit = shadows.Floors()[0].Alpha();

  // A floor lit earlier stays lit through the next level's fade.
  floors->SetFloorActive(1);
  // Stops in the middle of the second fade, when a fade restarted on floor 0 would show as an
  // alpha well above the kept value.
  test::StepSeconds(0.3f);
  EXPECT_EQ(shadows.Floors()[0].Alpha(), lit);
  test::StepSeconds(0.8f);
  EXPECT_THAT(Alphas(shadows), Pointwise(FloatNear(FRAME_SHARE), {0.0f, 0.0f, 1.0f, 0.0f}));
}

// Follows two awards, one that is pressed and one that is left alone. Both add to the same
// counter, so the second half expects a rise from 1 to 2.
TEST_F(SpotPieces, AnAwardCollectsItselfOnceAndFliesOff) {
  int collected = 0;
  const Ref<SpotCorrectDiamondAward> tapped = Template<SpotCorrectDiamondAward>::Find("Spot/Award").Instantiate();
  tapped->OnCollect.Add([&] { ++collected; });
  tapped->AppearAt({0, -3, 0});
  test::StepSeconds(1);
  tapped->Pressed(Pointer{});
  // The second press falls in the same frame as the first, before the award has gone, and must not
  // raise OnCollect again.
  tapped->Pressed(Pointer{});
  EXPECT_EQ(collected, 1);
  test::StepSeconds(SpotCorrectDiamondAward::DISAPPEAR_TIME + 0.1f);
  // A Ref tests false once its object is destroyed, so this checks that the award removed itself
  // when its exit time had passed.
  EXPECT_FALSE(tapped);

  const Ref<SpotCorrectDiamondAward> untouched = Template<SpotCorrectDiamondAward>::Find("Spot/Award").Instantiate();
  untouched->OnCollect.Add([&] { ++collected; });
  // This award is neither shown with AppearAt nor pressed. It collects itself between 3.9 and 4.1
  // seconds after it was made, so the two steps stand on either side of that moment.
  test::StepSeconds(3.9f);
  EXPECT_EQ(collected, 1);
  test::StepSeconds(0.2f);
  EXPECT_EQ(collected, 2);
  EXPECT_TRUE(untouched->IsCollected());
}

// The number goes into the last entry of levelTextObjects and into that entry's glow. Entry A is
// an ordinary letter and keeps its x.
TEST_F(SpotPieces, TheBannersLastLetterShowsTheLevel) {
  test::Spawn(R"({name: Banner, Canvas: {}, SpotCorrectLevelText: {moveObject: Move, duration: 1,
    levelTextObjects: [{text: Move/A}, {text: Move/B, glow: Move/BGlow}]},
    children: [{name: Move, children: [{name: A, Label: {text: "x"}}, {name: B, Label: {text: "1"}},
                                        {name: BGlow, Label: {text: "1"}}]}]})");
  const Ref<SpotCorrectLevelText> banner = Object::Find("Banner")->GetComponent<SpotCorrectLevelText>();
  // The moving part is hidden by a scale of 0 before the first call, not by being inactive.
  EXPECT_EQ(Object::Find("Move")->LocalScale(), Vec3(0));
  banner->ShowLevelText(10, 0);
  EXPECT_EQ(Object::Find("B")->GetComponent<Label>()->text, "10");
  EXPECT_EQ(Object::Find("BGlow")->GetComponent<Label>()->text, "10");
  EXPECT_EQ(Object::Find("A")->GetComponent<Label>()->text, "x");
  // The banner has grown to full size by 0.35 seconds and is back at 0 by 1.35 seconds, after its
  // duration of 1 has run out.
  test::StepSeconds(0.35f);
  EXPECT_NEAR(Object::Find("Move")->LocalScale().x, 1, 1e-3);
  test::StepSeconds(1);
  EXPECT_NEAR(Object::Find("Move")->LocalScale().x, 0, 1e-3);
}

// One backdrop with a picture for each theme, and a lamp with two places in Jungle and one in Ice.
// The names J1, J2 and I1 refer to child objects that mark where the lamps go. The %s stands where
// the testTheme flag is filled in.
constexpr const char* THEME = R"({name: Stage, SpotCorrectTheme: {currentTheme: Ice, testTheme: %s,
    themeData: [{assetToChange: Back, dataSet: [{theme: Jungle, themeSprite: spot/jungle/backdrop},
                                                {theme: Ice, themeSprite: spot/ice/backdrop}]}],
    themeObjectsData: [{gameObjectToCreate: Spot/JungleLamp, dataSet: [{theme: Jungle, position: J1}, {theme: Ice, position: I1},
                                                                 {theme: Jungle, position: J2}]}]},
  children: [{name: Back, Sprite: {}}, {name: J1, position: [-3, 4, 0], scale: 2}, {name: J2, position: [3, 4, 0]},
             {name: I1, position: [0, 4, 0]}]})";

std::string Theme(std::string_view testTheme) {
  std::string text = THEME;
  // Replaces exactly the two characters of the marker. If THEME lost its marker, find would return
  // npos and replace would throw std::out_of_range.
  text.replace(text.find("%s"), 2, testTheme);
  return text;
}

TEST_F(SpotPieces, TheStageTakesThePlayhousesThemeUnlessTheSceneTestsOne) {
  // The scene text says Ice while the static value says Jungle, so the two sources differ and the
  // result shows which one was used. It is set before the spawn, as the stage has its theme by the
  // time Spawn returns.
  SpotCorrectData::currentTheme = SpotMinigameTheme::Jungle;
  const Ref<SpotCorrectTheme> followed = test::Spawn(Theme("false")).GetComponent<SpotCorrectTheme>();
  EXPECT_EQ(followed->CurrentTheme(), SpotMinigameTheme::Jungle);
  EXPECT_EQ(Object::Find("Back")->GetComponent<Sprite>()->picture.Name(), "spot/jungle/backdrop");
  // Only the entries of the current theme make a lamp: J1 and J2 here, while I1 is passed over.
  ASSERT_EQ(followed->Lights().size(), 2u);
  // Lamps exist from the start at scale 0. Enabling one gives it the scale of its marker, which is
  // 2 for J1, and leaves the others hidden.
  EXPECT_EQ(followed->Lights()[0]->LocalScale(), Vec3(0));
  followed->EnableLight(0);
  EXPECT_EQ(followed->Lights()[0]->LocalScale(), Vec3(2));
  EXPECT_EQ(followed->Lights()[1]->LocalScale(), Vec3(0));
  // A lamp that is still hidden already stands at its marker, here J2.
  EXPECT_EQ(followed->Lights()[1]->Position(), Vec3(3, 4, 0));
  followed->Complete();
  // The lamps are gone a frame after Complete, so the Ref taken from the list tests false.
  test::StepFrames();
  EXPECT_FALSE(followed->Lights()[0]);
  // The second stage has children of the same names. Removing the first one at once keeps
  // Object::Find("Back") from finding the old backdrop.
  followed->Owner().DestroyNow();

  // The static theme is still Jungle, but with the flag set the stage keeps its own Ice, which has
  // a single lamp place.
  const Ref<SpotCorrectTheme> tested = test::Spawn(Theme("true")).GetComponent<SpotCorrectTheme>();
  EXPECT_EQ(tested->CurrentTheme(), SpotMinigameTheme::Ice);
  EXPECT_EQ(Object::Find("Back")->GetComponent<Sprite>()->picture.Name(), "spot/ice/backdrop");
  EXPECT_EQ(tested->Lights().size(), 1u);
}

// The Jungle set holds three pictures. That is too few for four targets, and with two targets it
// leaves exactly one for the other walkers.
constexpr const char* TABLE = R"({name: Table, Canvas: {}, children: [{name: Counter, UiRect: {size: [1300, 300]},
  SpotItems: {UIItemsParentTransform: Slots, slotTemplate: Spot/Slot, themeItems: [
    {theme: Jungle, themeSprites: [spot/jungle/banana, spot/jungle/pineapple, spot/jungle/coconut]}]},
  children: [{name: Slots, UiRect: {size: [1100, 240]}, RowLayout: {}}]}]})";

TEST_F(SpotPieces, TheTableShowsItsTargetsAndReportsWhenAllAreFound) {
  SpotCorrectData::currentTheme = SpotMinigameTheme::Jungle;
  test::Spawn(TABLE);
  SpotItems& table = *Object::Find("Counter")->GetComponent<SpotItems>();
  bool isSetUp = false;
  // Four targets cannot be drawn from three pictures. The table logs the shortage and never calls
  // back, so whoever waits for the callback does not go on.
  table.SetupItems(4, [&] { isSetUp = true; });
  test::StepSeconds(2);
  EXPECT_FALSE(isSetUp);
  EXPECT_THAT(test::LoggedLines(),
              Contains("ItemSprites list count is not sufficient to start the game. Check Counter"));

  table.SetupItems(2, [&] { isSetUp = true; });
  // The callback comes later, not from inside SetupItems. It has arrived after 0.25 seconds.
  EXPECT_FALSE(isSetUp);
  test::StepSeconds(0.25f);
  EXPECT_TRUE(isSetUp);
  ASSERT_EQ(table.Images().size(), 2u);
  // The test does not expect particular pictures, only that the two targets differ, and it uses
  // whatever the table picked from here on.
  const Picture first = table.GetCorrectSprite(0);
  const Picture second = table.GetCorrectSprite(1);
  EXPECT_NE(first, second);
  EXPECT_EQ(table.GetTargetImageComponent(second), table.Images()[1]);
  // The one item that is no target is all that the other walkers can carry.
  const Picture other = table.GetRandomIncorrectSprite();
  EXPECT_NE(other, first);
  EXPECT_NE(other, second);
  // Index 2 is one past the last of two targets. The table answers with an empty picture and a log
  // line instead of reading beyond the list.
  EXPECT_FALSE(table.GetCorrectSprite(2));
  EXPECT_THAT(test::LoggedLines(), Contains("SpriteIndex 2 >= list.Count 2 SpotItems::GetCorrectSprite"));

  int allFound = 0;
  table.OnAllItemsCollected.Add([&] { ++allFound; });
  // The items are found in reverse order. The event depends on how many are found, so it is raised
  // at the second one whichever comes first.
  table.AppearFoundItem(second);
  EXPECT_EQ(allFound, 0);
  table.AppearFoundItem(first);
  EXPECT_EQ(allFound, 1);

  // Stays empty until ResetItems calls back with a position, so the assertion below shows that the
  // callback ran. By then the count is back at 0 and the slots are gone.
  std::optional<Vec3> cleared;
  table.ResetItems([&](Vec3 centre) { cleared = centre; });
  test::StepSeconds(0.8f);
  ASSERT_TRUE(cleared);
  EXPECT_EQ(table.ItemsCollected(), 0);
  EXPECT_EQ(Object::Find("Slots")->ChildCount(), 0);
}

TEST_F(SpotPieces, AWalkerTakesItsSizeFromTheFloorsAndWrapsRound) {
  const Ref<SpotEnemy> walker = Template<SpotEnemy>::Find("Spot/Mouse").InstantiateAt({-10, 0, -1});
  const Vec3 size = Object::Find("Figure")->LocalScale();
  // The floor gap of 4 doubles the figure's scale, which is why the template's own scale was read
  // before this call.
  walker->SetupEnemy(SpotCorrectEnemyWalkDirection::Right, 5.66f, 4, Picture::Find("spot/jungle/banana"), true, {});
  EXPECT_NEAR(Object::Find("Figure")->LocalScale().x, size.x * 2, 1e-4);
  // The walk runs from -2 to 2, and the walker goes one unit beyond each end before it wraps.
  walker->BeginWalking({-2, 0, 0}, {2, 0, 0});
  // From its start outside the walk it crosses to 3, and then comes back in at -3.
  EXPECT_TRUE(test::StepUntil(
      [&] {
        return walker->Owner().Position().x < -2.9f && walker->Owner().Position().x > -3.1f &&
               walker->GetDistanceFromTargetSqr() > 30;
      },
      5));
  int sideReached = 0;
  walker->OnSideReached.Add([&] { ++sideReached; });
  walker->RunAndDisappear();
  // The collider goes off at once, so a walker that is running off can no longer be tapped.
  EXPECT_FALSE(walker->Collider()->IsActiveAndEnabled());
  // The walker destroys itself after reaching the side. The handler must have been called once by
  // then, not once for every frame spent there.
  EXPECT_TRUE(test::StepUntil([&] { return !walker; }, 2));
  EXPECT_EQ(sideReached, 1);
}

TEST_F(SpotPieces, ACaughtItemGrowsAtTheCentreUnlessAPressCutsItShortAndThenShrinksIntoItsSlot) {
  const Vec3 slot(6, -3, -1);
  int rescued = 0;
  // Builds a walker that carries a target item bound for the slot. Both walkers add to the same
  // rescued counter, so its value tells how many items have landed.
  const auto carrier = [&](float x) {
    const Ref<SpotEnemy> walker = Template<SpotEnemy>::Find("Spot/Mouse").InstantiateAt({x, 0, -1});
    walker->SetupEnemy(SpotCorrectEnemyWalkDirection::Right, 2.83f, 0.5f, Picture::Find("spot/jungle/banana"), true,
                       slot);
    walker->BeginWalking({-8, 0, 0}, {8, 0, 0});
    walker->OnItemRescued.Add([&] { ++rescued; });
    return walker;
  };
  const Ref<SpotEnemy> first = carrier(-2);
  const Ref<SpotEnemy> second = carrier(-6);
  test::StepFrames();

  // The sprite is taken before the press because the test follows the item, which leaves the
  // walker's hand and flies alone.
  const Ref<Sprite> shown = first->HoldingObject();
  first->Pressed(Pointer{});
  // Read straight after the press, before any frame has passed, so it is still the size in the
  // hand. The other sizes are measured against it.
  const float held = shown->Owner().LocalScale().x;
  test::StepSeconds(1);
  // Without a further press the item reaches the centre at five times its size in the hand. The
  // Vec2 leaves the depth out of the comparison.
  EXPECT_NEAR(glm::length(Vec2(shown->Owner().Position())), 0, 0.01f);
  EXPECT_NEAR(shown->Owner().LocalScale().x, 5 * held, 0.01f * held);

  // The next carrier's item is caught while the first one still flies; a press on the empty stage ends its show, and
  // stopping its walker leaves the flight going.
  const Ref<Sprite> cut = second->HoldingObject();
  second->Pressed(Pointer{});
  // The item is still growing after 0.1 seconds, so the press below falls in the middle of its
  // show.
  test::StepSeconds(0.1f);
  test::Press({10, 10});
  test::Release({10, 10});
  second->DisableInputAndPause();
  const float stoppedAt = second->Owner().Position().x;
  // Follows the largest size on the way, since the item ends at 0 either way. An item that is cut
  // short stays below 3 times its held size, against 5 for a full show.
  float largest = 0;
  ASSERT_TRUE(test::StepUntil(
      [&] {
        largest = std::max(largest, cut->Owner().LocalScale().x);
        return rescued == 2;
      },
      3));
  EXPECT_LT(largest, 3 * held);
  EXPECT_EQ(second->Owner().Position().x, stoppedAt);
  for (const Ref<Sprite>& item : {shown, cut}) {
    EXPECT_NEAR(glm::distance(Vec2(item->Owner().Position()), Vec2(slot)), 0, 0.01f);
    EXPECT_NEAR(item->Owner().LocalScale().x, 0, 1e-3f);
  }
  // A landed item stays, shrunk to nothing, until its walker goes.
  first->Owner().Destroy();
  test::StepFrames();
  EXPECT_FALSE(shown);
  EXPECT_TRUE(cut);
}

TEST_F(SpotPieces, TheFirstLevelsWalkersWaitInLineOffTheStage) {
  test::LoadScene("Playhouse");
  // The table brings up its one slot first.
  test::StepSeconds(0.2f);
  const Ref<SpotCorrectController> game = SpotCorrectController::GetInstance();
  ASSERT_TRUE(game);
  const auto walkers = game->CurrentEnemies();
  ASSERT_EQ(walkers.size(), 3u);
  std::vector<float> starts;
  for (const Ref<SpotEnemy>& walker : walkers) {
    starts.push_back(walker->Owner().Position().x);
    EXPECT_EQ(walker->Direction(), SpotCorrectEnemyWalkDirection::Right);
    EXPECT_FALSE(walker->IsWalking());
  }
  // The walkers queue 8 units apart, each one further to the left, and all of them face right
  // towards the stage.
  EXPECT_THAT(starts, ElementsAre(-10, -18, -26));
  // The first level has one target, so one walker carries it and the other two carry something
  // else.
  EXPECT_EQ(std::ranges::count_if(walkers, [](const Ref<SpotEnemy>& walker) { return walker->IsCorrectEnemy(); }), 1);
  // The curtain's opening sets them off.
  EXPECT_TRUE(test::StepUntil([&] { return walkers.front()->IsWalking(); }, 3));
  EXPECT_TRUE(SpotCorrectData::inProgress);
}

TEST_F(SpotPieces, TheLayoutToolsSpreadFloorsBetweenTheEnds) {
  // Registers a floor template under the path that platformTemplate names below, so
  // CreatePlatforms has something to copy.
  test::AddAsset("templates/SpotTest/Floor.yaml", "{name: Floor, Sprite: {picture: spot/jungle/floor_1}}");
  PlatformsDistributor& floors = *test::Spawn(R"({name: Floors, PlatformsDistributor: {topBounds: [0, 8, 0],
    bottomBounds: [0, -8, 0], platforms: [Old], platformTemplate: SpotTest/Floor}, children: [{name: Old}]})")
                                      .GetComponent<PlatformsDistributor>();
  int changes = 0;
  floors.OnPlatformCountChanged.Add([&] { ++changes; });
  // Holds before anything has been laid out by the tools.
  EXPECT_TRUE(floors.HasValuesChanged());
  // The old floor is replaced, not kept beside the new ones, and this happens at once, with no
  // frame in between. The event is raised once for the whole change, not once per floor.
  floors.CreatePlatforms(3);
  EXPECT_EQ(changes, 1);
  EXPECT_THAT(test::LoggedLines(), Contains("resetting plats"));
  EXPECT_FALSE(Object::Find("Old"));
  ASSERT_EQ(floors.Owner().ChildCount(), 3);
  // With three floors over 16 units the gap is 16 / (3 + 1) = 4. Counting down from 8 gives 4, 0
  // and -4, so child 0 is the highest floor here.
  EXPECT_FLOAT_EQ(floors.Owner().Child(0).Position().y, 4);
  EXPECT_FLOAT_EQ(floors.Owner().Child(2).Position().y, -4);
  EXPECT_FLOAT_EQ(floors.SpaceBetweenPlatforms(), 4);
  EXPECT_EQ(floors.PlatformsCount(), 3);
}

TEST_F(SpotPieces, AnAwardShotSidewaysBouncesThreeTimes) {
  const Ref<SpotCorrectDiamondAward> award =
      Template<SpotCorrectDiamondAward>::Find("Spot/Award").InstantiateAt({0, 0, 0});
  award->ShootRight();
  float highest = 0;
  // Steps one frame at a time so that the peak between two landings is not missed. After 70 frames
  // the award is back at its starting height, between 3 and 7 units to the right.
  for (int frame = 0; frame < 70; ++frame) {
    test::StepFrames();
    highest = std::max(highest, award->Owner().Position().y);
  }
  EXPECT_NEAR(highest, 1, 0.05f);
  EXPECT_NEAR(award->Owner().Position().y, 0, 0.05f);
  EXPECT_GE(award->Owner().Position().x, 3);
  EXPECT_LE(award->Owner().Position().x, 7);
}

TEST_F(SpotPieces, TheControllersSpareOperationsReplaceAndStopTheWalkers) {
  test::LoadScene("Playhouse");
  EXPECT_TRUE(test::StepUntil([] { return SpotCorrectController::GetInstance()->CurrentEnemies().size() == 3; }, 1));
  SpotCorrectController& game = *SpotCorrectController::GetInstance();
  const Ref<SpotEnemy> first = game.CurrentEnemies().front();
  // A second call during the wait replaces the walkers instead of adding to them. The old ones are
  // gone a frame later, and there are again three.
  game.PrepareEnemies();
  test::StepFrames();
  EXPECT_FALSE(first);
  ASSERT_EQ(game.CurrentEnemies().size(), 3u);
  EXPECT_TRUE(test::StepUntil([&] { return game.CurrentEnemies().front()->IsWalking(); }, 3));
  // Fetched again because the walker held in first was destroyed by the replacement.
  const Ref<SpotEnemy> walker = game.CurrentEnemies().front();
  // The item hangs from a BonePin, so changing hands means pinning it to another bone.
  walker->ChangeHoldingHand("grip_l");
  EXPECT_EQ(walker->GetComponentInChildren<BonePin>()->Bone(), "grip_l");
  // Ending a round as lost stops the walkers where they are but takes no life by itself.
  game.EndRound(false);
  for (const Ref<SpotEnemy>& stopped : game.CurrentEnemies()) EXPECT_FALSE(stopped->IsWalking());
  EXPECT_EQ(game.CurrentLives(), 3);
}

/// Plays the first level of the playhouse until its walkers set off, and hands over its game.
SpotCorrectController& WalkersOnTheirWay() {
  test::LoadScene("Playhouse");
  EXPECT_TRUE(test::StepUntil(
      [] {
        const auto game = SpotCorrectController::GetInstance();
        // The order of the checks matters: the controller may not exist yet, and front() needs a
        // list that is not empty.
        return game && !game->CurrentEnemies().empty() && game->CurrentEnemies().front()->IsWalking();
      },
      3));
  return *SpotCorrectController::GetInstance();
}

// Reads the collider because Pressed, called directly as in these tests, reaches a walker even
// when a finger could not.
bool IsTappable(const SpotEnemy& walker) { return walker.Collider()->IsActiveAndEnabled(); }

TEST_F(SpotPieces, OnlyTheOtherCarriersTakeTapsWhileAnItemFliesAndASecondTapCostsALife) {
  SpotCorrectController& game = WalkersOnTheirWay();
  // Ends the first level as won without a tap, which is enough to bring on the second.
  game.EndRound(true);
  // The second level, with its two targets, begins once the first one's diamond has collected itself.
  ASSERT_TRUE(test::StepUntil(
      [&] {
        return game.RoundIndex() == 1 && std::ranges::count_if(game.CurrentEnemies(), [](const Ref<SpotEnemy>& walker) {
                                           return walker->IsWalking() && walker->IsCorrectEnemy();
                                         }) == 2;
      },
      20));
  std::vector<Ref<SpotEnemy>> carriers;
  for (const Ref<SpotEnemy>& walker : game.CurrentEnemies()) {
    if (walker->IsCorrectEnemy()) carriers.push_back(walker);
  }
  const Ref<SpotEnemy> tapped = carriers[0];
  tapped->Pressed(Pointer{});
  // While the item flies, the tapped walker and those with wrong items are closed to taps. The
  // other target's carrier stays open, so both targets can be caught in quick succession.
  for (const Ref<SpotEnemy>& walker : game.CurrentEnemies()) EXPECT_EQ(IsTappable(*walker), walker == carriers[1]);

  // The taps come back once the item has landed, and by then the table counts it.
  ASSERT_TRUE(test::StepUntil([&] { return IsTappable(*tapped); }, 3));
  EXPECT_EQ(Object::Find("Counter")->GetComponent<SpotItems>()->ItemsCollected(), 1);
  const int lives = game.CurrentLives();
  // The walker's item is already collected, so this tap counts as a mistake.
  tapped->Pressed(Pointer{});
  EXPECT_EQ(game.CurrentLives(), lives - 1);
}

TEST_F(SpotPieces, TheLastLifeLostAsALevelEndsLeavesTheWalkersToRunOffAfterTheVideo) {
  SpotCorrectController& game = WalkersOnTheirWay();
  game.EndRound(true);
  // Takes exactly the lives that are left, bringing them to 0, while the won round is still
  // sending its walkers off.
  game.ApplyHealthChanges(-game.CurrentLives());
  for (const Ref<SpotEnemy>& walker : game.CurrentEnemies()) EXPECT_FALSE(walker->IsWalking());

  game.ContinueAfterWatchingAd();
  EXPECT_EQ(game.CurrentLives(), 3);
  // Without this check the loop below would pass on an empty list.
  ASSERT_FALSE(game.CurrentEnemies().empty());
  for (const Ref<SpotEnemy>& walker : game.CurrentEnemies()) EXPECT_TRUE(walker->IsWalking());
  // They still leave the stage, and the next level comes.
  EXPECT_TRUE(test::StepUntil(
      [&] {
        return std::ranges::any_of(game.CurrentEnemies(), [](const Ref<SpotEnemy>& walker) {
          return walker->IsWalking() && walker->IsCorrectEnemy();
        });
      },
      20));
}

}  // namespace
}  // namespace minigames
