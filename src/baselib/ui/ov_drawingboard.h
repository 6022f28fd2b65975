#pragma once

#include <memory>
#include <string>
#include <vector>

#include "baselib/common.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace baselib {

/// Makes an object with a mesh collider a surface to paint on, shown by its renderer's own material, and tells how much
/// of it has been painted. Positions in pixels count from a texture's top left.
/// Kept as part of the game's named set, though no scene places it.
class OVDrawingboard final : public Component {
 public:
  static void Describe(Fields<OVDrawingboard>& fields);

  int TextureWith = 256;
  int TextureHeigth = 256;
  /// A plain square by default.
  Picture PaintBrush;
  std::string PaintShader = "OVShader/Draw Texture";
  Color ClearColor{1, 1, 1, 0};
  /// Stamps are kept within a circle, or else within a share of the board; both in texture coordinates.
  bool IsCircleLimit = false;
  float CircleLimitRadius = 1;
  Vec2 LimitRange{0.9f};
  /// The pixels between the stamps of a pixel line, and the steps of a screen line.
  int Linegap = 8;
  /// Cells to a side of the grid that coverage is counted in.
  int FillTileNum = 10;
  /// Whether a stamp that crosses an edge goes on at the opposite one.
  bool IsSeamless = false;

  const std::shared_ptr<RenderTexture>& Board() const { return mRenderTexture; }
  void SetPaintBrushShader(std::string_view name);
  void Clear();

  /// Whether the board was hit.
  bool DrawPoint(Vec2 screenPos, Color color, Vec2 scale);
  bool DrawPoint(const Ray& ray, Color color, Vec2 scale);
  void DrawLine(Vec2 screenStartPos, Vec2 screenEndPos, Color color, Vec2 scale);
  /// Whether at least this share of the cells has been painted in.
  bool IsFinishDraw(float passingRate) const;

  void RenderToTexture(RenderTexture& dest, const Picture& src, Vec2 posInPixel, Color color, Vec2 scale) const;
  void RenderToTexture(RenderTexture& dest, const Picture& src, Vec2 posInPixelStart, Vec2 posInPixelEnd, Color color,
                       Vec2 scale) const;
  void ClearTexture(RenderTexture& rtt, Color color) const;

 private:
  void Loaded() override;
  void Created() override;
  void Started() override { Clear(); }
  void Destroyed() override;

  Vec2 Limited(Vec2 uv) const;
  void Paint(Vec2 uv, Color color, Vec2 scale);
  void MarkCell(Vec2 uv);

  std::shared_ptr<RenderTexture> mRenderTexture;
  Picture mNoneTexture;
  Material mPaintMat;
  /// Row by row from the bottom.
  std::vector<bool> mFillSign;
  int mCurFillCount = 0;
  Vec2 mTileLocationSize{1};
};

}  // namespace baselib
