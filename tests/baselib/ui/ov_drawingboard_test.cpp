/*
 * Paints on a drawing board through screen positions and reads the result back as pixels and as
 * coverage.
 */
#include "baselib/ui/ov_drawingboard.h"

#include "engine/render/rendering.h"
#include "toolkit_fixture.h"

namespace baselib {
namespace {

constexpr Color RED{1, 0, 0, 1};

/// The board covers x from 2 to 6 and y from -3 to 1.
struct DrawingboardTest : ToolkitTest {
  DrawingboardTest() { board.PaintBrush = Picture::Find("Textures/none_texture"); }

  // Rows are counted from the top here and from the bottom in the read pixels, so row 240 becomes
  // 255 - 240 = 15.
  bool IsRed(int x, int yFromTop) const { return board.Board()->ReadPixels().Pixel(x, 255 - yFromTop) == RED; }

  OVDrawingboard& board = Find<OVDrawingboard>("Board");
};

TEST_F(DrawingboardTest, AStampAtTheCornerIsKeptInsideAndShowsOnScreenUntilCleared) {
  EXPECT_TRUE(board.DrawPoint(PixelOf(2.01f, -2.99f), RED, Vec2(1)));
  EXPECT_TRUE(IsRed(15, 240));
  EXPECT_FALSE(IsRed(5, 250) || IsRed(15, 15));
  // A board 4 units wide on 256 pixels has 64 per unit, so 0.24 from the corner is pixel 15, the
  // spot checked above.
  const glm::ivec2 pixel = PixelOf(2.24f, -2.76f);
  EXPECT_EQ(Rendering::Screenshot().Pixel(pixel.x, pixel.y), RED);

  board.ClearColor = CLEAR;
  board.Clear();
  EXPECT_EQ(board.Board()->ReadPixels().Pixel(15, 15).a, 0);
  EXPECT_FALSE(board.IsFinishDraw(0.001f));
}

TEST_F(DrawingboardTest, CoverageCountsEachCellOnce) {
  board.Linegap = 30;
  for (int row = 0; row < 5; ++row) {
    EXPECT_FALSE(board.IsFinishDraw(0.5f));
    // Strokes lie 0.4 apart, a tenth of the board's height, so five of them reach half and no
    // more, however often stamps overlap along a stroke.
    board.DrawLine(PixelOf(2.1f, -2.8f + row * 0.4f), PixelOf(5.9f, -2.8f + row * 0.4f), RED, Vec2(1));
  }
  EXPECT_TRUE(board.IsFinishDraw(0.5f));
  EXPECT_FALSE(board.IsFinishDraw(0.51f));
}

TEST_F(DrawingboardTest, OnlyItsOwnSurfaceTakesPaint) {
  test::Spawn("{position: [0, 3], MeshCollider: {}}");
  EXPECT_FALSE(board.DrawPoint(PixelOf(0, 3), RED, Vec2(1)));
  EXPECT_FALSE(board.IsFinishDraw(0.001f));
}

TEST_F(DrawingboardTest, ASeamlessStampWrapsRound) {
  board.IsCircleLimit = board.IsSeamless = true;
  board.DrawPoint(PixelOf(2.01f, -1), RED, Vec2(2));
  EXPECT_TRUE(IsRed(2, 128) && IsRed(253, 128));
}

}  // namespace
}  // namespace baselib
