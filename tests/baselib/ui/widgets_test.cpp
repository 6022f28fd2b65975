/*
 * Exercises the widgets of the toolkit scene one at a time: gesture listeners, the lasting UI
 * root, layout that follows the screen, sorting, language and toggles. A typical test changes one
 * input, lets the widget react, and compares positions, texts or handler calls. Expected positions
 * are in pixels, canvas units or world units, depending on the widget.
 */
#include "baselib/events/event_trigger_listener.h"
#include "baselib/settings/setting_reader.h"
#include "baselib/ui/culture_image.h"
#include "baselib/ui/culture_text.h"
#include "baselib/ui/event_trigger_listener.h"
#include "baselib/ui/floating_graphic.h"
#include "baselib/ui/game_view_anchor.h"
#include "baselib/ui/safe_area_ui.h"
#include "baselib/ui/sort_layer_helper_script.h"
#include "baselib/ui/toggle_image.h"
#include "baselib/ui/ui_event_delegate.h"
#include "baselib/ui/ui_tools.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_scaling.h"
#include "toolkit_fixture.h"

namespace baselib {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST_F(ToolkitTest, AListenerPassesOnAWholeGesture) {
  Object& flag = *Object::Find("Flag");
  EventTriggerListener& listener = EventTriggerListener::Get(flag);
  EXPECT_EQ(&EventTriggerListener::Get(flag), &listener);
  std::string heard;
  const auto note = [&](const char* what) { return [&heard, what](auto&&...) { heard += what; }; };
  // SetCommonClick replaces the handlers of OnDown, so this word must not turn up in the gesture
  // below.
  listener.OnDown.Add(note("replaced "));
  listener.SetCommonClick(note("down "), note("up "));
  listener.OnClickEvent.Add(note("event "));
  listener.OnClick.Add(note("click "));
  listener.OnEnter.Add(note("enter "));
  listener.OnExit.Add(note("exit"));
  listener.OnInitializePotentialDragging.Add(note("may "));
  listener.OnBeginDragging.Add(note("begin "));
  listener.OnDragging.Add(note("drag "));
  listener.OnEndDragging.Add(note("end "));
  // The end lies 20 pixels off in both directions but still on the flag, so the drag also yields a
  // click.
  test::Drag(PixelOf("Flag"), PixelOf("Flag") + 20.0f, 1);
  EXPECT_EQ(heard, "enter down may begin drag up click event end exit");

  // A second listener class with the same name lives in the toolkit namespace; removing the other
  // one must leave it working.
  toolkit::EventTriggerListener::Get(flag).OnClickEvent.Add(note(" toolkit"));
  EventTriggerListener::Remove(*flag.GetComponent<Graphic>());
  test::StepFrames();
  heard.clear();
  test::Tap(PixelOf("Flag"));
  EXPECT_EQ(heard, " toolkit");
}

TEST_F(ToolkitTest, ADelegateMeasuresTheFirstTouchWhenTold) {
  Object& pad = Object::Create("Pad");
  const UIEventDelegate& gestures = pad.AddComponent<UIEventDelegate>();
  pad.SendMessage("OnPress", "false");
  test::Press({10, 10});
  pad.SendMessage("OnPress", "true");
  test::MoveFinger({20, 10});
  test::MoveFinger({25, 12});
  pad.SendValue("OnDrag", Vec2(0));
  // The offset spans the last move, (25, 12) - (20, 10); the total spans everything since the
  // press at (10, 10). The zero sent with OnDrag plays no part.
  EXPECT_EQ(gestures.PixelOffsetPos, Vec2(5, 2));
  EXPECT_EQ(gestures.PixelTotalOffsetPos, Vec2(15, 2));
}

TEST_F(ToolkitTest, SetUiMakesALastingRootWhoseButtonsWork) {
  UITools::SetUI(nullptr);
  const Ref<Canvas> root = UITools::GetUIRootSrc<Canvas>();
  EXPECT_EQ(UITools::UICamera()->Owner().Path(), "UI Root/UI Camra");
  EXPECT_NE(Camera::Main(), UITools::UICamera());
  EXPECT_EQ(UITools::GetUIRootSrc<CanvasScaling>()->match, 0.5f);
  int clicks = 0;
  UITools::AddButton(root->Owner(), Picture::Find("ui_samples/star"), [&] { ++clicks; });
  // The new scene replaces the old one, but root, button and handler carry over. The button is
  // named after the last part of its picture's path.
  test::LoadScene("UiToolkit");
  test::Tap(PixelOf("UI Root/star"));
  EXPECT_EQ(clicks, 1);

  // A canvas that is handed over keeps its own settings: the camera stays inactive and the match
  // stays 0, not the 0.5 of a root made by SetUI.
  UITools::SetUI(test::Spawn("{Canvas: {}, CanvasScaling: {match: 0}, children: [{active: false, Camera: {}}]}"));
  EXPECT_FALSE(UITools::UICamera()->Owner().IsActive());
  EXPECT_EQ(UITools::GetUIRootSrc<CanvasScaling>()->match, 0);
}

TEST_F(ToolkitTest, TheSafeAreaKeepsClearOfTheEndsOfALongScreen) {
  struct Case {
    glm::ivec2 screen;
    bool conformX;
    SimDevice sim;
    // Minimum and maximum corner, not corner and size, so the first case's width is 2240 - 100 =
    // 2140, as logged.
    Rect pixels;
  };
  SafeAreaUI& safe = Find<SafeAreaUI>("Safe");
  for (const Case& one : std::vector<Case>{
           {{2340, 1080}, true, SimDevice::None, {{100, 0}, {2240, 1080}}},
           {{1920, 1080}, true, SimDevice::None, {{0, 0}, {1920, 1080}}},
           {{1080, 2340}, true, SimDevice::None, {{0, 100}, {1080, 2240}}},
           {{2400, 1080}, false, SimDevice::None, {{0, 0}, {2400, 1080}}},
           {{2436, 1125}, true, SimDevice::iPhoneX, {{132, 63}, {2304, 1125}}},
       }) {
    Screen::SetSize(one.screen.x, one.screen.y);
    safe.ConformX = one.conformX;
    safe.Sim = one.sim;
    test::StepFrames();
    const Rect pixels = Find<UiRect>("Safe").ScreenRect().value();
    EXPECT_THAT(pixels.min, IsAt(one.pixels.min.x, one.pixels.min.y));
    EXPECT_THAT(pixels.max, IsAt(one.pixels.max.x, one.pixels.max.y));
  }
  EXPECT_THAT(test::LoggedLines(),
              Contains("New safe area applied to Safe: x=100, y=0, w=2140, h=1080 on full extents w=2340, h=1080"));

  const Ref<Object> plain = test::Spawn("{name: Plain, SafeAreaUI: {}}");
  test::StepFrames();
  // Without a UiRect there is nothing to fit, so the object is gone after a frame.
  EXPECT_FALSE(plain);
}

TEST_F(ToolkitTest, AnAnchorFollowsTheScreenAndItsOwnScale) {
  Object& corner = *Object::Find("Corner");
  Screen::SetSize(2000, 1000);
  test::StepFrames();
  EXPECT_EQ(corner.Position().z, 0);
  EXPECT_THAT(corner.Position(), IsAt(9, -5));
  Camera::Main()->Owner().Move(UP);
  test::StepFrames();
  EXPECT_THAT(corner.Position(), IsAt(9, -5));
  // Moving the camera did not refresh the anchor; the new scale does, and only then does the
  // camera's unit upwards show, from -5 to -4.
  corner.SetLocalScale(2);
  test::StepFrames();
  EXPECT_THAT(corner.Position(), IsAt(9, -4));

  GameViewAnchor& anchor = Find<GameViewAnchor>("Corner");
  anchor.anchorPostion = static_cast<GameViewAnchorPos>(9);
  EXPECT_THROW(anchor.Refresh(), std::out_of_range);
}

TEST_F(ToolkitTest, AFloaterFollowsTheFingerAndSticksToTheNearestEdge) {
  UiRect& rect = Find<UiRect>("Floater");
  EXPECT_THAT(rect.AnchoredPosition(), IsAt(-1150, 100));
  bool isUp = false;
  Find<FloatingGraphic>("Floater").OnAdhereUp.Add([&](UiRect&) { isUp = true; });
  const Vec2 end = PixelOf("Floater") + Vec2(500, 150);
  test::PressAndMove(PixelOf("Floater"), end);
  // 500 by 150 pixels of finger move the floater by 1000 by 300, two canvas units to a pixel.
  // After the release it rises the last 238 to the upper edge and keeps its x.
  EXPECT_THAT(rect.AnchoredPosition(), IsAt(-150, 400));
  test::Release(end);
  test::StepFrames();
  EXPECT_THAT(rect.AnchoredPosition(), IsAt(-150, 638));
  EXPECT_TRUE(isUp);
}

TEST_F(ToolkitTest, OnlyANewLayerNameFindsNewRenderers) {
  SortLayerHelperScript& helper = Find<SortLayerHelperScript>("House");
  // The door is added after the helper has gathered its renderers, so a new value passes it by. A
  // new layer name gathers them again and hands on the value too.
  const Sprite& door = Object::Create("Door", helper.Owner()).AddComponent<Sprite>();
  helper.SetLayerValue(7);
  EXPECT_EQ(Find<Sprite>("Walls").sortingOrder, 7);
  EXPECT_EQ(door.sortingOrder, 0);
  helper.SetLayerName("AboveChar");
  EXPECT_EQ(door.sortingOrder, 7);
  EXPECT_EQ(door.sortingLayer.Name(), "AboveChar");
}

TEST_F(ToolkitTest, ALayerScalarMatchesItsCanvas) {
  test::LoadSceneText("[{name: Layer, GameViewLayerScalar: {referenceCanvas: /Hud}}, {name: Hud, Canvas: {}}]");
  EXPECT_EQ(Object::Find("Layer")->LocalScale(), Vec3(50));
}

TEST_F(ToolkitTest, TextsAndPicturesFollowTheConfiguredLanguage) {
  CultureText& greeting = Find<CultureText>("Greeting");
  const auto textIn = [&](SystemLanguage language) {
    // The language lies in the shared settings, so it also outlasts the scene change at the end,
    // where the flag must pick its picture by it.
    baselib::SettingReader::ScriptableObject()->Language = language;
    greeting.OnLanguageSwitched();
    return greeting.text;
  };
  EXPECT_EQ(greeting.text, "Hello");
  EXPECT_EQ(textIn(SystemLanguage::ChineseTraditional), "Hello");
  EXPECT_EQ(textIn(SystemLanguage::Chinese), "你好");
  EXPECT_THAT(greeting.GetRect().AnchoredPosition(), IsAt(0, -180));
  EXPECT_EQ(textIn(SystemLanguage::ChineseSimplified), "");

  // Until this hook exists, simplified Chinese yields no text; with it the key HELLO becomes
  // "HELLO!".
  CultureText::OnGetKeyValue = [](const std::string& key) { return key + "!"; };
  textIn(SystemLanguage::ChineseSimplified);
  const float plainWidth = greeting.PreferredSize().x;
  // The text is the same in both measurements, so a different width can come only from the
  // typeface.
  CultureText::OnOtherLangFontLoad = [] { return Typeface::Find("wqy-microhei.ttc"); };
  EXPECT_EQ(textIn(SystemLanguage::ChineseSimplified), "HELLO!");
  EXPECT_NE(greeting.PreferredSize().x, plainWidth);

  test::LoadScene("UiToolkit");
  EXPECT_EQ(Find<CultureImage>("Flag").picture.Name(), "ui_samples/star");
}

TEST_F(ToolkitTest, AToggleFlipsAtEachTap) {
  ToggleImage& toggle = Find<ToggleImage>("Switch");
  std::vector<bool> values;
  toggle.OnValueChanged.Add([&](bool isOn) { values.push_back(isOn); });
  test::Tap(PixelOf("Switch"));
  EXPECT_EQ(toggle.picture, toggle.OnSprite);
  test::Tap(PixelOf("Switch"));
  EXPECT_THAT(values, ElementsAre(true, false));
  EXPECT_EQ(toggle.picture, toggle.OffSprite);
}

}  // namespace
}  // namespace baselib
