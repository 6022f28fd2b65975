/*
 * Checks that layout groups place their children and fit their own size to them, both through a
 * direct layout update and through a stepped frame.
 */
#include "ui_fixture.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ARowFollowsItsActiveChildren) {
  SpawnCanvas(R"({name: Row, RowLayout: {spacing: 20, padding: 10, align: bottom, fit: Both}, children: [
    {name: A, UiRect: {size: [100, 200]}}, {name: B, UiRect: {size: 100, pivot: top-right}},
    {name: Badge, UiRect: {size: 500, ignoresLayout: true}}]})");
  Canvas::UpdateLayout();
  // Width is 10 + 100 + 20 + 100 + 10 = 240 and height 10 + 200 + 10 = 220. Badge takes no part,
  // and B's pivot does not shift its place.
  EXPECT_THAT(Find("Row").Size(), IsAt(240, 220));
  EXPECT_THAT(Pixels("B"), Covers(517, 334, 567, 384));

  Object::Find("A")->SetActive(false);
  test::StepFrames();
  EXPECT_THAT(Pixels("B"), Covers(487, 359, 537, 409));
  Find("B").SetWidth(300);
  test::StepFrames();
  EXPECT_THAT(Find("Row").Size(), IsAt(320, 120));
}

TEST_F(LayoutTest, NestedGroupsSettleInOneUpdate) {
  SpawnCanvas(R"({name: Column, UiRect: {anchor: top, pivot: top, size: 400}, ColumnLayout: {fit: Height}, children: [
    {name: Grid, UiRect: {size: 340}, GridLayout: {cell: 100, spacing: 20, fit: Height}, children: [
      &cell {TouchArea: {}}, *cell, *cell, {name: Fourth, TouchArea: {}}]},
    {name: Footer, UiRect: {size: 60}}]})");
  // Column's height depends on Grid's, which depends on its cells, so one update has to settle the
  // inner group first. Three cells fill 3 * 100 + 2 * 20 = 340 units, which puts Fourth in a
  // second row.
  Canvas::UpdateLayout();
  EXPECT_THAT(Pixels("Fourth"), Covers(427, 658, 477, 708));
  EXPECT_THAT(Pixels("Footer"), Covers(497, 628, 527, 658));

  Object::Find("Fourth")->DestroyNow();
  Canvas::UpdateLayout();
  // One row of 100 remains above the footer of 60.
  EXPECT_THAT(Find("Column").Size(), IsAt(400, 160));
}

}  // namespace
}  // namespace engine
