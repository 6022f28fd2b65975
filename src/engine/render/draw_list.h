#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/base/math.h"
#include "engine/render/frustum.h"
#include "engine/render/vertex.h"

namespace engine {

class Batcher;
class Camera;
class Material;
class Picture;
class Renderer;
class Texture;

/// What triangles are filled with. The texture must live until the list has been drawn.
struct Paint {
  /// None for the vertices' colours alone.
  const Texture* texture = nullptr;
  /// None, or an empty one, for plain alpha blending.
  const Material* material = nullptr;
  /// Adds light in place of covering. It batches with ordinary drawing.
  bool isAdditive = false;
  /// A number for the material's shader that does not break the batch; text keeps its weight here.
  float parameter = 0;
  /// Scales every vertex's alpha, so that a shape can fade without a copy of its vertices.
  float opacity = 1;
};

/// Takes everything that is drawn, back to front, and turns it into few draw calls. There is no depth buffer and no
/// back-face culling. Triangles out of view are dropped, and what does not overlap may be reordered to share a call.
class DrawList {
 public:
  /// Draws in pixels from the bottom left of a target of this size, until told otherwise.
  explicit DrawList(Vec2 targetSize);
  ~DrawList();

  Vec2 TargetSize() const { return m_targetSize; }
  /// The camera being drawn; none in an overlay or in immediate drawing.
  const Camera* CurrentCamera() const { return m_camera; }
  /// Draws what follows in world units as `camera` sees it, or with none in pixels. Resets the transform.
  void SetCamera(const Camera* camera);
  /// From the vertices that follow to the world (or to pixels).
  void SetTransform(const Mat4& transform);
  const Mat4& Transform() const { return m_transform; }
  /// What is in view, in the coordinates of the vertices that follow.
  Frustum LocalView() const { return Frustum(m_toClip); }

  void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Paint& paint = {});
  /// Four vertices to a quad, in order round it.
  void AddQuads(std::span<const Vertex> vertices, const Paint& paint = {});
  /// The picture with its pivot at the origin of `placement`, in its own units, cut close to its outline.
  void AddPicture(const Picture& picture, const Mat4& placement, Color tint, const Material* material = nullptr);
  /// The part `source` of the picture (0..1 of its whole size, y up) stretched over `target`. An empty picture fills
  /// `target` with the tint.
  void AddPicture(const Picture& picture, const Rect& target, const Rect& source, Color tint,
                  const Material* material = nullptr);
  /// The picture over `target` with its border unstretched, one unit of the picture being `borderScale` long.
  void AddSlicedPicture(const Picture& picture, const Rect& target, float borderScale, Color tint,
                        const Material* material = nullptr);

  /// Until the matching PopClip, draws only inside `area` (under the current transform, taken upright on the screen).
  void PushClip(const Rect& area);
  void PopClip();
  /// Whether this rectangle, under the current transform, stands upright on the target, so that a clip to it cuts
  /// along its edges.
  bool IsUpright(const Rect& area) const;
  /// Until the matching PopMask, draws only where `addShape` draws something half opaque or more, or only where it
  /// does not. The shape itself is not shown. Masks nest.
  void PushMask(const std::function<void()>& addShape, bool isInverted = false);
  void PopMask();

  /// Covers the whole target, and with it all that was added before, as cheaply as can be.
  void Fill(Color color);
  /// Whether this polygon of the plane y = 0 covers all of the target, with no clip or mask in the way.
  bool IsCoveredBy(std::span<const Vec2> ground) const;
  /// Fills if it is.
  bool FillIfCovered(std::span<const Vec2> ground, Color color);
  /// Where the line of sight through a point of the target, from -1 to 1 across it, meets the plane y = 0 under the
  /// current transform; none where it looks above the horizon.
  std::optional<Vec2> GroundAt(Vec2 target) const;
  /// How many pixels long one unit along x looks at this point under the current transform; 0 behind the camera.
  float PixelsPerUnitAt(Vec3 point) const;

  /// Records that the plain ground of `ground` lies beneath all that has been drawn since the last fill, so that it
  /// need not fill itself in again. Forgotten at the next fill, camera or submission.
  void MarkLaid(const Renderer& ground) { m_laid = &ground; }
  bool IsLaid(const Renderer& ground) const { return m_laid == &ground; }

  /// What has been added since the last fill or submission covers, in pixels, each counted as often as it is drawn.
  double PixelsDrawn() const;
  /// Draws into the current OpenGL target and starts afresh. Returns the number of draw calls.
  int Submit();

 private:
  /// AddPicture, but for what it hides.
  void DrawPicture(const Picture& picture, const Mat4& placement, Color tint, const Material* material);
  /// Whether what is drawn with this tint and material covers what lies beneath wherever its picture is opaque.
  static bool IsOpaque(Color tint, const Material* material);
  /// Leaves out what lies in this rectangle (under the current transform and then `placement`), less `inset` pixels
  /// all round, of the draws before the batcher's `before`, if it lies at one depth with its top and bottom level:
  /// the upright rectangle within it.
  void Hide(const Rect& area, const Mat4& placement, float inset, std::uint32_t before);
  /// A picture that is an even gradient, by its colours alone.
  void AddGradient(const Picture& picture, const Mat4& placement, Color tint, const Material* material);
  /// Whether this rectangle, under the current transform, covers all of the target, with no clip or mask in the way.
  bool Covers(const Rect& area) const;

  Vec2 m_targetSize;
  const Camera* m_camera = nullptr;
  Mat4 m_projection{1};
  Mat4 m_transform{1};
  Mat4 m_toClip{1};
  std::unique_ptr<Batcher> m_batcher;
  const Renderer* m_laid = nullptr;
};

}  // namespace engine
