#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/polygon.h"
#include "engine/render/renderer.h"

namespace engine {

/// Strews pictures inside the Outline on its object or the nearest above it, the same way on every run. It keeps off
/// trails, ponds, clearings and what earlier scatters have strewn. Each picture is sorted like a sprite of its own, but
/// is no object, so thousands cost next to nothing.
class Scatter final : public Renderer {
 public:
  static void Describe(Fields<Scatter>& fields);

  /// One sort of thing to strew; its picture's name will do.
  struct Kind {
    static void Describe(Fields<Kind>& fields);
    static Kind FromNode(const Node& node) { return {Picture::FromNode(node)}; }

    Picture picture;
    float weight = 1;
    float scale = 1;
    float sway = 0;
  };

  struct Item {
    /// In the world.
    Vec3 position;
    int kind;
    /// A negative x mirrors it.
    Vec2 scale;
    /// Of a sphere about its position that holds it.
    float radius;
  };

  /// From its Started hook on.
  const std::vector<Item>& Items() const { return m_items; }
  /// A box round an item's picture as it is drawn for the main camera, leaning in no wind.
  Bounds ItemBounds(int index) const;

  /// It works in world coordinates.
  Mat4 DrawMatrix(const Camera*) const override { return Mat4(1); }
  Bounds LocalBounds() const override { return m_bounds; }
  void Draw(DrawList& list) const override;
  bool ListPieces(const Frustum& view, std::vector<Piece>& pieces) const override;
  void DrawPiece(DrawList& list, int index) const override;

 private:
  void Loaded() override;
  void Started() override;
  std::vector<Vec2> FindPlaces(const Polygon& area, Random& random) const;
  bool IsWanted(Vec2 point, const Polygon& area) const;
  int PickKind(Random& random) const;

  std::vector<Kind> m_pictures;
  /// No two stand closer than this.
  float m_spacing = 6;
  /// The share of the ground, in patches, that is strewn.
  float m_cover = 1;
  /// They stand between these distances from the outline.
  float m_margin = 1.5f;
  float m_rim = ENDLESS;
  /// How far they keep from trails, ponds, clearings and the items of earlier scatters.
  float m_clearance = 1.5f;
  /// The least and the greatest.
  Vec2 m_scale{0.85f, 1.15f};
  bool m_mirrors = true;
  int m_seed = 1;

  std::vector<Item> m_items;
  Bounds m_bounds;
};

}  // namespace engine
