#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// Flat-coloured ellipses, strokes and bands whose edges are smooth at any zoom, with no texture and no multisampling:
/// their shader keeps what lies within 1 of the origin of the texture coordinates, and fades the last pixel.
class Shapes {
 public:
  /// One station along a stroke.
  struct Section {
    Vec3 center;
    /// From the centre to the right-hand edge.
    Vec3 side;
    Color color;
  };

  /// The two axes run from the centre to the rim. Only what lies beyond `from` along the first axis is drawn, from -1
  /// for all of it.
  void AddEllipse(Vec3 center, Vec3 firstAxis, Vec3 secondAxis, Color color, float from = -1);
  /// Smooth on both sides. An open stroke may have round ends.
  void AddStroke(std::span<const Section> sections, bool hasRoundEnds);
  /// A closed band on the ground between two rings of equally many points, smooth on its outer side only.
  void AddBand(std::span<const Vec2> inner, std::span<const Vec2> outer, Color color);

  void Draw(DrawList& list, float opacity = 1) const;

 private:
  /// Adds two vertices, and with `isJoined` the quad between them and the two before.
  void AddPair(const Vertex& left, const Vertex& right, bool isJoined);

  std::vector<Vertex> m_vertices;
  std::vector<std::uint16_t> m_indices;
};

}  // namespace engine
