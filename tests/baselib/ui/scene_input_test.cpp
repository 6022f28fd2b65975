/*
 * Sends simulated fingers into the toolkit scene and checks which objects hear of it, and in what
 * order. Small receiver components append what they are told to one shared list, and Heard() hands
 * over that list and empties it, so each expectation covers just the events since the one before.
 * The drag tests also check where the sprite ends up.
 */
#include "baselib/ui/collider_event_checker.h"
#include "baselib/ui/collider_event_trigger_listener.h"
#include "baselib/ui/game_view_input_manager.h"
#include "baselib/ui/sprite_drag.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite.h"
#include "toolkit_fixture.h"

namespace baselib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

std::vector<std::string> Heard() { return std::exchange(heard, {}); }

struct DropTarget : Component {
  // Both receivers register the name OnDrop but take different arguments: this one gets the
  // dragged object, while Dropped gets the colliders found.
  static void Describe(Fields<DropTarget>& fields) { fields.Action("OnDrop", &DropTarget::OnDrop); }
  void OnDrop(Ref<Object> dragged) { heard.push_back(Owner().name + " got " + dragged->name); }
};
struct Dropped : Component {
  static void Describe(Fields<Dropped>& fields) { fields.Action("OnDrop", &Dropped::OnDrop); }
  void OnDrop(const std::vector<Ref<Collider2D>>& found) { heard.push_back(fmt::format("on {}", found.size())); }
};
struct Tapped : Component {
  static void Describe(Fields<Tapped>& fields) {
    fields.Action("OnDown", &Tapped::OnDown);
    fields.Action("OnClick", &Tapped::OnClick);
    fields.Action("OnClickNone", &Tapped::OnClickNone);
    fields.Action("OnUp", &Tapped::OnUp);
  }
  void OnDown(const TouchEvent& event) { heard.push_back("down " + event.pressObject->name); }
  void OnClick() { heard.push_back("click"); }
  void OnClickNone() { heard.push_back("none"); }
  void OnUp() { heard.push_back("up"); }
};

struct SpriteDragTest : ToolkitTest {
  // The tiger stands at (-5, -3) and is gripped one unit above that, and the grip is kept: with
  // the finger at (-1, -1) it hangs at (-1, -2). The half second lets the lift and its scaling to
  // 1.2 finish.
  void CarryToHouse() {
    test::PressAndMove(PixelOf(-5, -2), PixelOf(-5, -2), 1);
    test::MoveFinger(PixelOf(-1, -1));
    test::StepSeconds(0.5f);
  }

  Object& tiger = *Object::Find("Tiger");
  SpriteDrag& drag = Find<SpriteDrag>("Tiger");
};

TEST_F(SpriteDragTest, ItIsLiftedCarriedDroppedAndSentBack) {
  Object::Find("House")->AddComponent<DropTarget>();
  tiger.AddComponent<Dropped>();
  // The tiger can receive drops too, yet must not be told that it was dropped on itself, so only
  // the house's entry is expected.
  tiger.AddComponent<DropTarget>();
  drag.OnTweenBackAction.Add([](SpriteDrag&) { heard.push_back("back"); });
  CarryToHouse();
  EXPECT_THAT(tiger.Position(), IsAt(-1, -2));
  EXPECT_THAT(tiger.LocalScale(), IsAt(1.2, 1.2));
  EXPECT_EQ(Find<Sprite>("Tiger").sortingOrder, 5);

  test::Release(PixelOf(-1, -1));
  EXPECT_THAT(Heard(), ElementsAre("House got Tiger", "on 2"));
  EXPECT_FALSE(drag.IsEnabled());
  test::StepSeconds(0.6f);
  EXPECT_THAT(Heard(), ElementsAre("back"));
  EXPECT_EQ(tiger.Position(), Vec3(-5, -3, 0));
  EXPECT_EQ(Find<Sprite>("Tiger").sortingOrder, 0);
  EXPECT_TRUE(drag.IsEnabled() && drag.CanDrag());
}

TEST_F(SpriteDragTest, ItsOwnColliderOnTopHidesWhatIsBelow) {
  Object::Find("House")->AddComponent<DropTarget>();
  tiger.AddComponent<Dropped>();
  // Without the depth offset the house hears nothing, although the list of colliders still counts
  // two.
  drag.dragOffsetZ = 0;
  CarryToHouse();
  test::Release(PixelOf(-1, -1));
  EXPECT_THAT(Heard(), ElementsAre("on 2"));
}

TEST_F(SpriteDragTest, ATapACoverAndAVetoBeginNoDrag) {
  drag.OnBeginDragAction.Add([](SpriteDrag&) { heard.push_back("begin"); });
  test::Tap(PixelOf(-5, -2));
  test::Spawn("{position: [-5, -2, -1], CircleCollider2D: {}}");
  test::Drag(PixelOf(-5, -2), PixelOf(0, 0));
  // With this off the cover no longer blocks the drag, which leaves the veto as the remaining
  // obstacle.
  drag.dragIgnoreTop = false;
  bool isAllowed = false;
  drag.DragValidCheckEvent = [&] { return isAllowed; };
  test::PressAndMove(PixelOf(-5, -2), PixelOf(0, 0));
  EXPECT_THAT(Heard(), IsEmpty());
  // The finger is still down, so the check is asked again during the same press and no new touch
  // is needed.
  isAllowed = true;
  test::StepFrames();
  EXPECT_THAT(Heard(), ElementsAre("begin"));
}

TEST_F(SpriteDragTest, ItIsLetGoEvenIfItsFingerLiftsWhileAnotherIsDown) {
  CarryToHouse();
  test::Press({5, 5}, 1);
  test::Release({5, 5}, 0);
  test::Release({5, 5}, 1);
  test::StepSeconds(1);
  EXPECT_FALSE(drag.IsDragging());
  EXPECT_THAT(tiger.Position(), IsAt(-5, -3));
}

TEST_F(SpriteDragTest, EachBackEffectEndsAtHomeOrGone) {
  using enum DragBackEffect;
  // Only the copy may answer the press, so the original is switched off. The copy starts inactive
  // too, which lets its effect be set before it wakes.
  tiger.SetActive(false);
  for (const DragBackEffect effect : {Immediately, TweenScale, ScaleDestroy, FadeOutDestroy, Destroy}) {
    const Ref<Object> copy = tiger.Clone();
    const Ref<SpriteDrag> copyDrag = copy->GetComponent<SpriteDrag>();
    copyDrag->backEffect = effect;
    copy->SetActive(true);
    CarryToHouse();
    test::Release(PixelOf(-1, -1));
    test::StepSeconds(0.6f);
    // This leans on the order of the enum: effects up to TweenScale bring the copy home, later
    // ones destroy it and empty the reference.
    ASSERT_EQ(static_cast<bool>(copy), effect <= TweenScale) << EnumName(effect);
    if (!copy) continue;
    EXPECT_THAT(copy->Position(), IsAt(-5, -3));
    EXPECT_THAT(copy->LocalScale(), IsAt(1, 1));
    copy->DestroyNow();
  }
}

TEST_F(ToolkitTest, AColliderListenerClicksAtThePressAndHearsTheReleaseAnywhere) {
  test::Spawn("{position: [4, -1, -3], BoxCollider: {}}");
  ColliderEventTriggerListener& listener = ColliderEventTriggerListener::Get(*Object::Find("Board"));
  EXPECT_EQ(&ColliderEventTriggerListener::Get(*Object::Find("Board")), &listener);
  EXPECT_EQ(Scenes::FindComponents<ColliderEventChecker>().size(), 1u);
  listener.OnClick.Add([](Object&) { heard.push_back("click"); });
  listener.OnDown.Add([](Object&) { heard.push_back("down"); });
  listener.OnUp.Add([](Object&) { heard.push_back("up"); });
  test::Press(PixelOf(4, -1));
  EXPECT_THAT(Heard(), ElementsAre("click", "down"));
  test::Release({5, 5});
  EXPECT_THAT(Heard(), ElementsAre("up"));

  test::Spawn("{Canvas: {}, TouchArea: {}}");
  test::Tap(PixelOf(4, -1));
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ToolkitTest, TheInputManagerClicksOnlyOnAQuickRelease) {
  Object::Find("House")->AddComponent<Tapped>();
  test::Tap(PixelOf(-1, -1));
  EXPECT_THAT(Heard(), ElementsAre("down House", "click", "up"));
  // The finger stays put, so it is the length of the hold, not a distance, that costs the click.
  test::Drag(PixelOf(-1, -1), PixelOf(-1, -1), 36);
  EXPECT_THAT(Heard(), ElementsAre("down House", "up"));

  // A press on empty space has no object to tell, so the named receiver gets the messages; a press
  // on a widget sends it none.
  Find<GameViewInputManager>("Input").messageReceiver = Object::Find("House");
  test::Tap(PixelOf(0, 3));
  EXPECT_THAT(Heard(), ElementsAre("none", "up"));
  test::Tap(PixelOf("Switch"));
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace baselib
