#pragma once

#include "engine/render/polygon.h"
#include "engine/render/renderer.h"

namespace engine {

/// The base of what is painted on the ground, in its object's x and z. It lies on the sorting layer "Ground", below
/// order 0. All ground is painted stage by stage, in order of creation within a stage, so that islands that touch share
/// one beach and trails that meet run together.
class GroundArt : public Renderer {
 public:
  bool ListPieces(const Frustum& view, std::vector<Piece>& pieces) const override;
  void DrawPiece(DrawList& list, int index) const override { DrawStage(list, static_cast<Stage>(index)); }
  /// Its last stage, which is its shape as a mask.
  void Draw(DrawList& list) const override { DrawStage(list, m_lastStage); }

 protected:
  enum class Stage { Shallows, Lagoon, Foam, WetSand, Beach, Lip, Land, Patch, TrailEdge, Trail, Pond, Count };

  GroundArt(Stage first, Stage last);

  virtual void DrawStage(DrawList& list, Stage stage) const = 0;
  Stage LastStage() const { return m_lastStage; }

  /// The ground art that is drawn after what this draws at `stage`, and wherever it lies hides that under one opaque
  /// colour: each with where that is, in the world's x and z.
  struct Cover {
    Ref<GroundArt> art;
    Polygon area;
  };
  std::vector<Cover> CoversOver(Stage stage) const;
  /// Where its last stage covers the ground with one opaque colour, in the world's x and z; empty where that is not
  /// sure.
  virtual Polygon OpaqueTop() const { return {}; }

  /// The curve of the Outline on its object. Throws when there is none.
  const Polygon& OutlinePoints() const;
  static Bounds BoundsAround(std::span<const Vec2> points, float margin);
  /// Points of its object's x and z in the world's.
  Polygon WorldPolygon(std::span<const Vec2> points) const;

 private:
  Stage m_firstStage;
  Stage m_lastStage;
};

/// The colour as it is in the shade, or in the sun: stronger rather than greyer. The amount runs from 0 to about 1.
Color Deepened(Color color, float amount);
Color Sunlit(Color color, float amount);

}  // namespace engine
