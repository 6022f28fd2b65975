/*
 * Checks the drag and drop minigame: parts that snap to targets, the batch that counts them, the
 * decorations that fade in, and the separate DraggableObject. The DragDrop fixture spawns a batch
 * from text, and Start() must then initialize it and set it to waiting before parts can be
 * dragged. Tests play the finger themselves by calling Pressed(), moving the object and calling
 * Released(). Time passes only when a test steps it, so a snap or a flight home can be interrupted
 * partway.
 */
#include "app/game.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "minigames/drag_drop/drag_drop_batch.h"
#include "minigames/drag_drop/drag_drop_part.h"
#include "minigames/drag_drop/drag_drop_reward.h"
#include "minigames/drag_drop/drag_drop_target.h"
#include "minigames/drag_drop/draggable_object.h"
#include "support/engine_test.h"

namespace minigames {
namespace {

using State = DragDropPart::DragDropPartState;

/// Two parts that may both go to either of two places 10 apart, each with a decoration; and a batch decoration.
constexpr const char* BATCH = R"(
name: Batch
DragDropBatch: {}
children:
  - {name: Left, position: [0, 0, 0], DragDropTarget: {}, Sprite: {sortingOrder: 3},
     children: [{name: Flower, DragDropPartReward: {}, Sprite: {}}]}
  - {name: Right, position: [10, 0, 0], DragDropTarget: {}, Sprite: {sortingOrder: 3}}
  - {name: A, position: [0, 0, -20], DragDropPart: {targets: [../Left, ../Right]}, Sprite: {}, SphereCollider: {}}
  - {name: B, position: [10, 0, -20], DragDropPart: {targets: [../Left, ../Right]}, Sprite: {}, SphereCollider: {}}
  - {name: Flags, DragDropBatchReward: {}, Sprite: {}}
)";

class DragDrop : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    SpawnBatch();
  }

  // Can be called again within a test. The old batch is destroyed at once, so that lookups by name
  // find the new parts and targets. Misses start again from zero, but completed batches keep
  // adding up.
  void SpawnBatch() {
    if (m_batch) m_batch->Owner().DestroyNow();
    m_batch = test::Spawn(BATCH).GetComponent<DragDropBatch>();
    m_batch->OnBatchCompleted.Add([this](DragDropBatch&) { ++m_batchesCompleted; });
    m_misses = 0;
  }

  // Initialize() comes first because it takes the mode that decides the parts' reach;
  // SetToWaiting() then makes them ready to be picked up. It is also needed after a Reset(), which
  // leaves the parts disabled.
  void Start(bool easyMode = false) {
    m_batch->Initialize(easyMode);
    m_batch->SetToWaiting();
    for (const auto& part : m_batch->Parts()) part->OnPartIncorrect.Add([this] { ++m_misses; });
  }

  DragDropPart& Part(const char* name) const { return *Object::Find(name)->GetComponent<DragDropPart>(); }
  DragDropTarget& Target(const char* name) const { return *Object::Find(name)->GetComponent<DragDropTarget>(); }

  /// Picks the part up, lets go of it at that point, and steps through the snap.
  void Drop(DragDropPart& part, Vec3 point) {
    part.Pressed(m_finger);
    part.Owner().SetPosition(point);
    part.Released(m_finger);
    // The extra 0.05 seconds carries the clock past the end of the animation, so that the final
    // position and state can be compared exactly.
    test::StepSeconds(DragDropPart::ANIM_DURATION + 0.05f);
  }

  // Assigned by SpawnBatch(); empty only before the first spawn.
  Ref<DragDropBatch> m_batch;
  Pointer m_finger;
  int m_misses = 0;
  int m_batchesCompleted = 0;
};

TEST_F(DragDrop, APartSnapsWithinItsReachAndFliesHomeBeyondIt) {
  struct Case {
    bool easyMode;
    float distance;
    bool snaps;
  };
  // The reach includes its own edge: exactly 5 snaps and 5.01 does not. Easy mode widens it to
  // 100.
  for (const Case& c :
       {Case{false, 5, true}, Case{false, 5.01f, false}, Case{true, 100, true}, Case{true, 100.01f, false}}) {
    SpawnBatch();
    Start(c.easyMode);
    DragDropPart& part = Part("A");
    // The part is let go to the left of Left, so Right is 10 units farther away and cannot catch
    // it instead.
    Drop(part, Vec3(-c.distance, 0, 0));
    EXPECT_EQ(part.IsPartCompleted(), c.snaps) << c.distance;
    // A miss is reported once for a drop out of reach, and not at all for a snap.
    EXPECT_EQ(m_misses, c.snaps ? 0 : 1) << c.distance;
    if (c.snaps) {
      EXPECT_EQ(part.Owner().Position(), Target("Left").Position());
      EXPECT_TRUE(Target("Left").IsOccupied());
    } else {
      EXPECT_EQ(part.Owner().Position(), part.InitialPosition());
      EXPECT_TRUE(part.IsPartEnabled()) << "it waits to be picked up again";
    }
    m_batch->Reset();
    EXPECT_EQ(part.SnapRadius(), c.easyMode ? DragDropPart::EASY_MODE_ERR : 5) << "a reset keeps the reach";
  }
}

TEST_F(DragDrop, ATakenPlaceIsLeftToTheOtherPartUntilItsPartIsPickedUpAgain) {
  Start();
  DragDropPart& a = Part("A");
  DragDropPart& b = Part("B");
  // At x = 1, Left is 1 away and Right is 9, beyond the reach of 5.
  Drop(a, Vec3(1, 0, 0));
  // The taken place is passed over, and the free one is out of reach.
  Drop(b, Vec3(2, 0, 0));
  // From x = 2, Right is 8 away, so the drop counts as a miss although the part lies almost on
  // Left.
  EXPECT_TRUE(b.IsPartEnabled());
  EXPECT_EQ(m_misses, 1);
  // From x = 6, Right is 4 away and within reach.
  Drop(b, Vec3(6, 0, 0));
  EXPECT_EQ(b.CurrentTarget().Get(), &Target("Right"));
  EXPECT_EQ(b.Owner().Position(), Target("Right").Position());

  // A part picked up during its snap gives its place back.
  m_batch->Reset();
  Start();
  // The press and release are written out here, because Drop() would step through the whole snap
  // and leave nothing to interrupt.
  a.Pressed(m_finger);
  a.Owner().SetPosition(Vec3(1, 0, 0));
  a.Released(m_finger);
  test::StepFrames(2);
  ASSERT_TRUE(a.IsPartReleased());
  // The place is claimed as soon as the part heads for it, not on arrival, so another part cannot
  // aim for it in the meantime.
  EXPECT_TRUE(Target("Left").IsOccupied());
  a.Pressed(m_finger);
  EXPECT_TRUE(a.IsPartPicked());
  EXPECT_FALSE(Target("Left").IsOccupied());
  a.Owner().SetPosition(Vec3(9, 0, 0));
  // Let go at x = 9, the part is 1 from Right and now chooses that place, which shows that the
  // broken-off snap leaves no hold on Left.
  a.Released(m_finger);
  test::StepSeconds(0.3f);
  EXPECT_EQ(a.CurrentTarget().Get(), &Target("Right"));
}

TEST_F(DragDrop, WithEveryPlaceTakenAPartFliesHomeAndCanBeCaughtOnTheWay) {
  Start();
  // The places are marked taken directly, with no part behind them, so any change in their state
  // would have to come from part A.
  Target("Left").SetOccupied(true);
  Target("Right").SetOccupied(true);
  DragDropPart& a = Part("A");
  Sprite& sprite = *a.GetComponent<Sprite>();
  // Remembered before the pick-up, which moves the sprite to another layer; it must be back on
  // this one once the part is home.
  const SortingLayer lying = sprite.sortingLayer;
  a.Pressed(m_finger);
  EXPECT_EQ(sprite.sortingLayer, SortingLayer::Named(DragDropPart::pickedSortingLayerName)) << "held above all";
  EXPECT_EQ(sprite.sortingOrder, DragDropPart::PICKED_UP_ORDER_IN_LAYER);
  a.Owner().SetPosition(Vec3(0.5f, 0, 0));
  a.Released(m_finger);
  EXPECT_TRUE(a.IsPartReleased());
  // The miss is reported at the release, before the flight home has ended.
  EXPECT_EQ(m_misses, 1);
  test::StepFrames(3);

  // Caught on its way home, it frees no one else's place.
  a.Pressed(m_finger);
  EXPECT_TRUE(a.IsPartPicked());
  EXPECT_TRUE(Target("Left").IsOccupied());
  // Released a second time, the part has still found no free place and finishes its way home.
  a.Released(m_finger);
  test::StepSeconds(0.3f);
  EXPECT_TRUE(a.IsPartEnabled());
  EXPECT_EQ(a.Owner().Position(), a.InitialPosition());
  EXPECT_EQ(sprite.sortingLayer, lying);
  EXPECT_EQ(sprite.sortingOrder, 0);

  // Home again, it pulses.
  const Vec3 scale = a.Owner().LocalScale();
  // Only a change is expected, not a given size, since the pulse may be at any point after three
  // frames.
  test::StepFrames(3);
  EXPECT_NE(a.Owner().LocalScale(), scale);
}

TEST_F(DragDrop, TheLastPartCompletesTheBatchAndItsDecorationsFadeIn) {
  Start();
  const auto flower = m_batch->Owner().FindChild("Left/Flower")->GetComponent<DragDropPartReward>();
  const auto flags = m_batch->Owner().FindChild("Flags")->GetComponent<DragDropBatchReward>();
  EXPECT_FALSE(flower->Owner().IsActive());
  EXPECT_FALSE(flags->Owner().IsActive());
  // While the batch waits, a target is drawn one step below a held part, instead of at the order 3
  // that the scene gave it.
  EXPECT_EQ(Target("Left").GetComponent<Sprite>()->sortingOrder, DragDropPart::PICKED_UP_ORDER_IN_LAYER - 1);

  Drop(Part("A"), Vec3(0, 0, 0));
  EXPECT_TRUE(flower->Owner().IsActive());
  EXPECT_FALSE(Target("Left").GetComponent<Sprite>()->IsEnabled()) << "its outline is hidden under the part";
  // The placed part takes over the target's scene order, 3, so it lies among the scenery where the
  // outline was.
  EXPECT_EQ(Part("A").GetComponent<Sprite>()->sortingOrder, 3);
  EXPECT_EQ(m_batch->CompletedCount(), 1);
  EXPECT_EQ(m_batchesCompleted, 0);

  Drop(Part("B"), Vec3(10, 0, 0));
  EXPECT_EQ(m_batchesCompleted, 1);
  EXPECT_TRUE(flags->Owner().IsActive());
  EXPECT_EQ(flags->State(), DragDropReward::DragDropRewardState::STATE_APPEARING);
  // Drop() steps only a little past the snap, so the decoration, which starts to appear when the
  // batch completes, is caught with its alpha between 0 and 1.
  const float halfway = flags->SpriteRenderer()->color.a;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1);
  // A full animation length from here is enough to end the fade, as part of it has already run.
  test::StepSeconds(DragDropReward::ANIM_DURATION);
  EXPECT_EQ(flags->SpriteRenderer()->color.a, 1);
  EXPECT_EQ(flags->State(), DragDropReward::DragDropRewardState::STATE_STATIC);

  // A reset sends both home and frees their places; the batch decoration stays.
  m_batch->Reset();
  for (const char* name : {"A", "B"}) {
    // Disabled, not enabled: the parts cannot be played again until the batch is set up anew.
    EXPECT_TRUE(Part(name).IsPartDisabled());
    EXPECT_EQ(Part(name).Owner().Position(), Part(name).InitialPosition());
  }
  EXPECT_FALSE(Target("Left").IsOccupied());
  EXPECT_FALSE(flower->Owner().IsActive());
  EXPECT_TRUE(flags->Owner().IsActive());
  EXPECT_EQ(m_batch->CompletedCount(), 0);
}

TEST_F(DragDrop, APartWithNoPlacesSaysSoAndStaysOff) {
  const auto part = test::Spawn("{name: Lost, DragDropPart: {}, Sprite: {}}").GetComponent<DragDropPart>();
  part->Initialize(false);
  // With an empty target list, Initialize() logs the part's name and leaves it disabled.
  EXPECT_TRUE(part->IsPartDisabled());
  EXPECT_THAT(test::LoggedLines().back(), testing::HasSubstr("DragDropPart(Lost)::Initialize() target(s) have not"));
}

TEST(DraggableObject, SettlesOnItsPlaceholderOnlyWhenLetGoNearIt) {
  struct Case {
    int sequenceNumber;
    Vec3 release;
    bool placed;
  };
  app::InstallGame();
  // The placeholder is at x = 5 with a limit of 1. Let go at 4.5, the piece is 0.5 away and
  // settles; at 3 it is 2 away and returns to zero. The third is let go exactly on the spot, but
  // its sequence number of 2 keeps it from settling.
  for (const Case& c : {Case{1, {4.5f, 0, 0}, true}, Case{1, {3, 0, 0}, false}, Case{2, {5, 0, 0}, false}}) {
    test::Spawn("{name: Spot, position: [5, 0, 0], Sprite: {color: '#ffffff80'}}");
    auto& piece = *test::Spawn(R"({name: Piece, DraggableObject: {t_placeholder: ../Spot, minDistanceFromPlaceholder: 1,
                                   lockAfterPlacing: true, sequenceNumber: )" +
                               std::to_string(c.sequenceNumber) + "}}")
                       .GetComponent<DraggableObject>();
    int placings = 0;
    piece.triggerAfterPlacing.Add([&] { ++placings; });
    test::StepFrames(1);
    // Released() is not called: the piece notices by itself, during the steps below, that it is no
    // longer held.
    piece.Pressed(Pointer{});
    piece.Owner().SetPosition(c.release);
    test::StepSeconds(1);
    EXPECT_EQ(placings, c.placed ? 1 : 0) << c.sequenceNumber;
    EXPECT_EQ(piece.Owner().Position(), c.placed ? Vec3(5, 0, 0) : Vec3(0)) << c.sequenceNumber;
    EXPECT_EQ(piece.State(),
              c.placed ? DraggableObject::DraggableState::Locked : DraggableObject::DraggableState::Idle);
    // Both are removed so that the next round's placeholder path and lookups find its own objects.
    Object::Find("Piece")->DestroyNow();
    Object::Find("Spot")->DestroyNow();
  }
}

}  // namespace
}  // namespace minigames
