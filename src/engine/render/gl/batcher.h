#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/batch.h"

namespace engine {

/// The inside of a DrawList: projects triangles, drops those out of view, and puts the rest into the earliest draw call
/// that suits them and that nothing beneath them comes after.
class Batcher {
 public:
  explicit Batcher(Vec2 targetSize);

  void Add(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Mat4& toClip,
           const Paint& paint);

  /// The area is in pixels.
  void PushClip(const Rect& area);
  void PopClip();
  void PushMask(const std::function<void()>& addShape, bool isInverted);
  void PopMask();

  bool IsUnrestricted() const { return m_clips.size() == 1 && m_masks.empty(); }

  /// How many draws have been added since the last fill or submission: what Hide takes.
  std::uint32_t Added() const { return m_added; }
  /// Leaves out what lies in `area` (in pixels) of the first `before` draws since the last fill or submission, as a
  /// later draw covers all of it opaque. Only a draw that lies at one depth (what an upright camera or a canvas shows)
  /// is cut, and nothing that sets a mask. While a mask is open, only what it leaves out nowhere is hidden: the rows
  /// of the area clear of each piece of a shape that is drawn outside of.
  void Hide(const Rect& area, std::uint32_t before);

  void Fill(Color color);
  /// The pixels that the draws added since the last fill or submission cover, each counted as often as it is drawn:
  /// each triangle's area within its clip, less what a later draw hides. A fill costs none.
  double PixelsDrawn();
  int Submit();

 private:
  /// A vertex of the Add under way.
  struct Projected {
    Vec4 clip;
    Vec2 pixel;
    /// A bit for each side of the view that it lies beyond.
    unsigned outside;
    bool isUsed;
    std::uint32_t index;
  };
  /// Where the pixels of the Add under way come from.
  struct Source {
    const Shader* shader;
    const Texture* texture = nullptr;
    int mipLevel = 0;
    /// What the texture coordinates 0 to 1 become.
    Rect area{Vec2(0), Vec2(1)};
  };
  struct Mask {
    StencilUse outer;
    Rect shapeArea;
    /// Whether what follows is drawn where the shape is not.
    bool isInverted = false;
    /// The corners of the shape's triangles as drawn, in clip space, to clear the mask's bit just where it was set.
    std::vector<Vec4> shape;
  };

  /// What has been drawn where is remembered for this many cells of the target.
  static constexpr int COLUMNS = 96;
  static constexpr int ROWS = 54;

  void Project(std::size_t index, const Vec4& clip);
  /// Add, once the vertices are projected.
  void AddProjected(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Paint& paint);
  /// Fills m_kept with the triangles that may be in view, and returns the pixels that they may touch.
  Rect Cull(std::span<const std::uint16_t> indices);
  /// The area, in pixels, of the kept triangles within the clip.
  double CoveredPixels() const;
  int MipLevel(std::span<const Vertex> vertices, const Texture& texture) const;
  Batch& BatchFor(const DrawState& state, const Material::Floats& floats, const Rect& area);
  Source SourceFor(std::span<const Vertex> vertices, const Texture* texture, const Shader* shader) const;
  void DropBatches();
  /// Cuts out of the batches what the hidden areas cover.
  void LeaveOutHidden();

  Vec2 m_targetSize;
  const Shader* m_defaultShader;
  const Shader* m_flatShader;
  std::optional<Color> m_fill;
  std::vector<ClipVertex> m_vertices;
  /// Those from m_batchCount on only keep their memory for the next frame.
  std::vector<Batch> m_batches;
  std::size_t m_batchCount = 0;
  /// For each cell, the last batch that draws in it.
  std::array<std::uint16_t, COLUMNS * ROWS> m_topBatch{};
  double m_pixels = 0;
  std::uint32_t m_added = 0;
  /// For each batch, the draw that each of its triangles came from, counted from the last fill or submission.
  std::vector<std::vector<std::uint32_t>> m_drawOfTriangle;
  /// For each draw, whether all its corners lie at one depth.
  std::vector<bool> m_isAtOneDepth;
  struct Hidden {
    Rect area;
    std::uint32_t before;
  };
  std::vector<Hidden> m_hidden;

  std::vector<Rect> m_clips;
  std::vector<Mask> m_masks;
  StencilUse m_stencil;

  std::vector<Projected> m_projected;
  std::vector<std::uint16_t> m_kept;
};

}  // namespace engine
