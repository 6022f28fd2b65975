/*
 * Drags, taps and jumps through a strip of pages, then checks the page PageView settles on, the
 * place of its content and the state of the PageIndicator's dots. The content moves left as the
 * page number rises, so page n rests at -400 * n. The fixture counts the view's events, and Settle
 * waits for the first arrival, so a test must set m_arrivals back to 0 before it drags again.
 */
#include "commonui/promote/page_view.h"

#include "baselib/install.h"
#include "commonui/install.h"
#include "commonui/promote/page_indicator.h"
#include "engine/input/install.h"
#include "engine/render/install.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/install.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace commonui {
namespace {

/// Three pages of 400 by 200 side by side, in a view of that size in the middle of a 1280 by 720 screen whose canvas
/// unit is a pixel.
class PageViewTest : public testing::Test {
 protected:
  PageViewTest() {
    InstallRender();
    InstallInput();
    InstallUi();
    baselib::InstallBaselib();
    InstallCommonUi();
    Screen::SetSize(1280, 720);
    test::LoadSceneText(R"(
- {name: Camera, Camera: {isOrthographic: true}}
- name: Screen
  Canvas: {}
  CanvasScaling: {referenceSize: [1280, 720], match: 1}
  children:
    - name: Strip
      UiRect: {size: [400, 200]}
      Image: {color: "#ffffff"}
      PageView: {content: Pages, vertical: false, edge: Free, inertia: false, pageIndicator: ../Dots}
      children:
        - name: Pages
          UiRect: {anchor: left, pivot: left, size: [1200, 200]}
          children:
            - {name: A, UiRect: {anchor: left, pivot: left, size: [400, 200]}}
            - {name: B, position: [400, 0], UiRect: {anchor: left, pivot: left, size: [400, 200]}}
            - {name: C, position: [800, 0], UiRect: {anchor: left, pivot: left, size: [400, 200]}}
    - name: Dots
      position: [0, -260]
      UiRect: {size: [400, 40]}
      PageIndicator: {defaultState: ui/shapes/disc, selectedState: ui/shapes/rounded, space: 10}
)");
    m_view = Object::Find("Strip")->GetComponent<PageView>();
    // Attached before the first frames, so a page change raised while the view sets itself up
    // would be counted too.
    m_view->onPageChange.Add([this] { ++m_pageChanges; });
    m_view->onScrollOver.Add([this] { ++m_arrivals; });
    m_view->onScrollStart.Add([this] { ++m_drags; });
    test::StepFrames(2);
  }

  float ContentX() const { return Object::Find("Pages")->GetComponent<UiRect>()->AnchoredPosition().x; }
  // Returns at once if an arrival is already counted, and gives up after 3 seconds.
  bool Settle() {
    return test::StepUntil([this] { return m_arrivals > 0; }, 3);
  }

  // Also the middle of the strip, which spans 440 to 840 across, so a drag may start up to 200
  // pixels to either side.
  static constexpr Vec2 MIDDLE{640, 360};

  Ref<PageView> m_view;
  int m_pageChanges = 0;
  int m_arrivals = 0;
  int m_drags = 0;
};

TEST_F(PageViewTest, AQuickFlickTurnsOnePageAndASlowShortDragSpringsBack) {
  // 60 pixels in 6 frames: a tenth of a second.
  test::Drag(MIDDLE, MIDDLE - Vec2(60, 0), 6);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(m_view->currentPage(), 1);
  EXPECT_FLOAT_EQ(ContentX(), -400);

  // The same distance over 0.3 s is no flick, and it is less than half the view.
  m_arrivals = 0;
  test::Drag(MIDDLE, MIDDLE - Vec2(60, 0), 18);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(m_view->currentPage(), 1);
  EXPECT_FLOAT_EQ(ContentX(), -400);

  // A slow drag past half the view turns it.
  m_arrivals = 0;
  // From 790 to 490 is 300 pixels in half a second: too slow for a flick, but more than the 200
  // that make half a page.
  test::Drag(MIDDLE + Vec2(150, 0), MIDDLE - Vec2(150, 0), 30);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(m_view->currentPage(), 2);
  EXPECT_FLOAT_EQ(ContentX(), -800);
  // Three drags but two changes: springing back to the same page raises no page change.
  EXPECT_EQ(m_pageChanges, 2);
  EXPECT_EQ(m_drags, 3);
}

TEST_F(PageViewTest, NoPageLiesBeforeTheFirst) {
  // Quick enough for a flick, but towards a page -1, so the view must return to 0.
  test::Drag(MIDDLE, MIDDLE + Vec2(80, 0), 6);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(m_view->currentPage(), 0);
  EXPECT_FLOAT_EQ(ContentX(), 0);
  EXPECT_EQ(m_pageChanges, 0);
}

TEST_F(PageViewTest, AJumpInCodeArrivesAtOnceAndTheSamePageChangesNothing) {
  m_view->GotoPage(2, false);
  // Read before any frame is stepped, so the jump has to move the content within the call.
  EXPECT_FLOAT_EQ(ContentX(), -800);
  EXPECT_EQ(m_pageChanges, 1);
  test::StepFrames(3);
  EXPECT_EQ(m_arrivals, 0);

  // The page is already 2, so even the call that may animate raises neither a change nor an
  // arrival.
  m_view->GotoPage(2);
  EXPECT_EQ(m_pageChanges, 1);
  test::StepFrames(3);
  EXPECT_EQ(m_arrivals, 0);
}

TEST_F(PageViewTest, ALossOfFocusEndsADragAsAReleaseWould) {
  // The finger stays down after 260 pixels, past half the view, so only the loss of focus can end
  // this drag.
  test::PressAndMove(MIDDLE, MIDDLE - Vec2(260, 0), 30);
  m_view->ApplicationFocused(false);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(m_view->currentPage(), 1);
  // Lifts the finger that the test left down.
  test::Release(MIDDLE - Vec2(260, 0));
}

TEST_F(PageViewTest, TheDotsAreCentredAndFollowThePageAndTurnItWhenTapped) {
  const std::vector<Ref<Image>>& dots = Object::Find("Dots")->GetComponent<PageIndicator>()->Dots();
  ASSERT_EQ(dots.size(), 3u);
  const float width = Picture::Find("ui/shapes/disc").Size().x;
  // Dots lie a picture's width plus the space of 10 apart; with three of them the middle one sits
  // at 0.
  const float step = width + 10;
  EXPECT_FLOAT_EQ(dots[0]->GetRect().AnchoredPosition().x, -step);
  EXPECT_FLOAT_EQ(dots[1]->GetRect().AnchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(dots[2]->GetRect().AnchoredPosition().x, step);
  EXPECT_FLOAT_EQ(dots[2]->GetRect().Width(), width);
  EXPECT_EQ(dots[0]->picture, Picture::Find("ui/shapes/rounded"));

  // Goes from page 0 straight to page 2, and the two dots exchange their pictures.
  test::Tap(dots[2]->GetRect().ScreenRect()->Center());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(m_view->currentPage(), 2);
  EXPECT_EQ(dots[0]->picture, Picture::Find("ui/shapes/disc"));
  EXPECT_EQ(dots[2]->picture, Picture::Find("ui/shapes/rounded"));
}

}  // namespace
}  // namespace commonui
