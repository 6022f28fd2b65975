/*
 * Drives fingers across a row of three nested objects and checks which component hears which
 * pointer event, and in what order. Small handler components write "object event" lines into one
 * shared list through Hear, and Heard hands that list over and empties it. A raycaster added by
 * the fixture turns a pixel into an object, so no camera or collider takes part. Events start at
 * the object that was hit and climb through its parents to a handler.
 */
#include "engine/input/pointer_system.h"

#include "engine/input/input.h"
#include "engine/input/install.h"
#include "engine/input/pointer_handlers.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;
const Pointer* lastPress = nullptr;

void Hear(const Component& component, std::string_view what) {
  heard.push_back(fmt::format("{} {}", component.Owner().name, what));
}

struct Presses : Component, PressHandler, ReleaseHandler {
  void Pressed(const Pointer& pointer) override {
    // Keeps the address, not a copy, so that tests can read later moves of the same finger through
    // it.
    lastPress = &pointer;
    Hear(*this, "down");
  }
  void Released(const Pointer&) override { Hear(*this, "up"); }
};
struct Clicks : Component, ClickHandler {
  void Clicked(const Pointer&) override { Hear(*this, "click"); }
};
struct Drags : Component, DragHandler {
  void DragBegan(const Pointer&) override { Hear(*this, "begin"); }
  void Dragged(const Pointer&) override { Hear(*this, "drag"); }
  void DragEnded(const Pointer&) override { Hear(*this, "end"); }
};
struct Hovers : Component, HoverHandler {
  void PointerEntered(const Pointer&) override { Hear(*this, "enter"); }
  void PointerExited(const Pointer&) override { Hear(*this, "exit"); }
};

constexpr Vec2 ON_ICON{50, 0};
constexpr Vec2 ON_ITEM{150, 0};
constexpr Vec2 ON_LIST{250, 0};
constexpr Vec2 NOWHERE{350, 0};

/// A list that holds an item that holds an icon, each 100 pixels wider than the last.
struct PointerTest : testing::Test {
  PointerTest() {
    InstallInput();
    // The hundreds of x pick the object: 50 gives index 0, the icon, and 350 gives index 3,
    // nothing. The index is used as it is, so test points must keep x below 400.
    PointerSystem::AddRaycaster([objects = std::vector<Ref<Object>>{icon, item, list, nullptr}](Vec2 pixel) {
      return PointerHit{.object = objects[static_cast<int>(pixel.x / 100)], .distance = 10};
    });
  }

  // Taking the lines also clears them, so each check sees just what happened since the one before.
  static std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  // Members are built in this order, before the constructor body runs. Each parent must therefore
  // stand above its child, and all three exist when the raycaster copies its references.
  Object& list = Object::Create("list");
  Object& item = Object::Create("item", list);
  Object& icon = Object::Create("icon", item);
};

TEST_F(PointerTest, EachKindOfEventClimbsToItsOwnFirstEnabledHandler) {
  icon.AddComponent<Clicks>();
  icon.AddComponent<Presses>().SetEnabled(false);
  item.AddComponent<Presses>();
  item.AddComponent<Clicks>();
  list.AddComponent<Presses>();
  // The press skips the icon's disabled handler and stops at the item, so the list hears nothing.
  // The click makes its own climb and ends at the icon.
  test::Tap(ON_ICON);
  EXPECT_THAT(Heard(), ElementsAre("item down", "item up", "icon click"));
}

TEST_F(PointerTest, ReleaseGoesToThePressedObjectAndClicksOnlyOnIt) {
  item.AddComponent<Presses>();
  item.AddComponent<Clicks>();
  // Pressed on the icon and let go on the item, but both climb to the item's click handler, so it
  // still counts as a click.
  test::Drag(ON_ICON, ON_ITEM);
  EXPECT_THAT(Heard(), ElementsAre("item down", "item up", "item click"));

  test::PressAndMove(ON_ITEM, ON_LIST);
  EXPECT_EQ(lastPress->position, ON_LIST);
  // hit follows the finger while pressHit stays with the object first pressed, which is the one
  // that gets the release.
  EXPECT_EQ(lastPress->hit.object, &list);
  EXPECT_EQ(lastPress->pressHit.object, &item);
  test::Release(NOWHERE);
  EXPECT_THAT(Heard(), ElementsAre("item down", "item up"));
}

TEST_F(PointerTest, DraggingAnAncestorPastTheThresholdCancelsTheClickButNotTheRelease) {
  list.AddComponent<Drags>();
  item.AddComponent<Presses>();
  item.AddComponent<Clicks>();
  // The threshold lies between these two drags: 9 pixels still make a click, 11 begin a drag on
  // the list and drop the item's click. The item gets its release either way, ahead of the end of
  // the drag.
  test::Drag(ON_ITEM, ON_ITEM + Vec2(9, 0), 1);
  EXPECT_THAT(Heard(), ElementsAre("item down", "item up", "item click"));
  test::Drag(ON_ITEM, ON_ITEM + Vec2(11, 0), 1);
  EXPECT_THAT(Heard(), ElementsAre("item down", "list begin", "list drag", "item up", "list end"));
}

TEST_F(PointerTest, AnObjectThatTakesItsOwnDragIsClickedBeforeTheDragEnds) {
  list.AddComponent<Drags>();
  item.AddComponent<Drags>();
  item.AddComponent<Clicks>();
  test::Drag(ON_ITEM, ON_ICON, 1);
  // The item is the nearest drag handler, so the list hears nothing. As the item drags itself, a
  // move of 100 pixels does not cost it the click.
  EXPECT_THAT(Heard(), ElementsAre("item begin", "item drag", "item click", "item end"));
}

TEST_F(PointerTest, FingersAreFollowedApart) {
  item.AddComponent<Presses>();
  list.AddComponent<Presses>();
  test::Press(ON_ITEM, 4);
  const Pointer* first = lastPress;
  test::Press(ON_LIST, 9);
  test::MoveFinger(NOWHERE, 9);
  EXPECT_EQ(first->position, ON_ITEM);
  // Each finger is lifted over the other's object, yet the releases go to the objects they
  // pressed.
  test::Release(ON_LIST, 4);
  test::Release(ON_ITEM, 9);
  EXPECT_THAT(Heard(), ElementsAre("item down", "list down", "item up", "list up"));
}

TEST_F(PointerTest, MovingOntoAChildDoesNotLeaveItsParent) {
  list.AddComponent<Hovers>();
  item.AddComponent<Hovers>();
  test::PressAndMove(ON_LIST, ON_ICON);
  // The icon lies inside the list, so the list is not left when the item is entered. Lifting the
  // finger leaves both, innermost first.
  EXPECT_THAT(Heard(), ElementsAre("list enter", "item enter"));
  test::Release(ON_ICON);
  EXPECT_THAT(Heard(), ElementsAre("item exit", "list exit"));
}

TEST_F(PointerTest, UiWinsOverAnythingNearer) {
  // The last field is true on the item alone. There the list wins at distance 99 against 10; on
  // the icon the flag is false and the nearer hit wins.
  PointerSystem::AddRaycaster([&](Vec2 pixel) { return PointerHit{list, {}, 99, pixel == ON_ITEM}; });
  EXPECT_EQ(PointerSystem::HitAt(ON_ITEM).object, &list);
  EXPECT_EQ(PointerSystem::HitAt(ON_ICON).object, &icon);
}

TEST_F(PointerTest, AnObjectDestroyedUnderTheFingerHearsNoMore) {
  item.AddComponent<Presses>();
  item.AddComponent<Drags>();
  item.AddComponent<Hovers>();
  test::Press(ON_ITEM);
  // Drops the lines of the press itself, so that what is left can only come from after the
  // destruction.
  Heard();
  item.DestroyNow();
  test::MoveFinger(ON_LIST);
  test::Release(ON_LIST);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, AModalReleasesWithoutAClickAndKeepsPressesToItself) {
  for (Object* object : {&list, &item}) {
    object->AddComponent<Presses>();
    object->AddComponent<Clicks>();
  }
  test::Press(ON_LIST);
  Input::BeginModal(item);
  test::Release(ON_LIST);
  test::Tap(ON_LIST);
  test::Tap(ON_ITEM);
  // The modal ends the list's press with a release but no click. The tap on the list is then
  // ignored, while the tap on the item, the modal's own object, goes through.
  EXPECT_THAT(Heard(), ElementsAre("list down", "list up", "item down", "item up", "item click"));
}

}  // namespace
}  // namespace engine
