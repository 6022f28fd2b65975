#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Frustum;

/// How flat art, drawn in its own x and y, is set into the world.
enum class Facing {
  /// Stands on its pivot, tipped to face a perspective camera; it keeps its roll, scale and mirroring. Under an
  /// orthographic camera this is the same as Fixed.
  Camera,
  /// Lies flat, its top towards the object's +z.
  Ground,
  /// As its object is turned.
  Fixed,
};

/// The base of all that cameras draw. Renderers are drawn by sorting layer, then by order, then from far to near by
/// their object's position (its height is ignored, so what jumps keeps its place), then in order of creation. Those
/// under a RenderGroup are sorted and tipped as one. A subclass gives its bounds and its triangles, and may override
/// any hook without calling this class's.
class Renderer : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<Renderer>& fields);

  /// One of the things that a renderer has sorted on their own.
  struct Piece {
    int index;
    Vec3 position;
    /// Added to the renderer's sorting order.
    int order = 0;
  };

  ~Renderer() override;

  SortingLayer sortingLayer;
  int sortingOrder = 0;
  /// Sorts it as if it stood this much farther away.
  float depthBias = 0;
  Facing facing = Facing::Camera;
  /// Shared with whatever else names it; see OwnMaterial.
  Material material;
  /// It is drawn only inside this renderer's shape. Disable that one to keep it from being seen itself.
  Ref<Renderer> mask;

  /// Raised after LateUpdate, drawn or not. Whoever listens first hears Visible if it is in view, and never hears
  /// Invisible before that. A driver on a parent object simply listens here.
  Event<> OnBecameVisible;
  Event<> OnBecameInvisible;

  /// Its material, which the first call replaces with a copy that nothing else uses.
  const Material& OwnMaterial();

  /// Whether it is enabled and its bounds are now in the view of a camera in use. Needs no drawing.
  bool IsVisible() const;
  /// From its own coordinates to the world, as it is drawn for the camera (which may be null).
  virtual Mat4 DrawMatrix(const Camera* camera) const;
  /// As it is drawn for the main camera.
  Bounds WorldBounds() const;

  /// A box round all that Draw adds, in its own coordinates.
  virtual Bounds LocalBounds() const = 0;
  /// Adds its triangles, in its own coordinates: the list's transform is DrawMatrix. It must not change the game.
  virtual void Draw(DrawList& list) const = 0;

  /// A rough test that spares working out the exact bounds of what is far out of view.
  virtual bool IsPlainlyOutside(const Frustum& /*view*/) const { return false; }

  /// One that holds many things, each to be sorted among the other renderers, lists those in view and returns true;
  /// DrawPiece is then called for each in place of Draw.
  virtual bool ListPieces(const Frustum& /*view*/, std::vector<Piece>& /*pieces*/) const { return false; }
  virtual void DrawPiece(DrawList& /*list*/, int /*index*/) const {}

  /// Every renderer that exists, enabled or not.
  static const std::vector<Renderer*>& All();
  /// Raises the visibility events. The loop calls it.
  static void NoticeVisibility();

 protected:
  Renderer();

  /// Turns a placement as `facing` says; what faces the camera is tipped about `foot`.
  Mat4 Faced(const Mat4& placement, Vec3 foot, const Camera* camera) const;

 private:
  std::size_t m_index;
  Material m_ownMaterial;
  bool m_wasVisible = false;
};

}  // namespace engine
