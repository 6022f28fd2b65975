#pragma once

#include <vector>

#include "engine/render/ground/land.h"
#include "engine/render/polygon.h"
#include "engine/render/renderer.h"

namespace engine {

/// Water without end at its object's height, with wavelets that drift, come and go. Its colour takes the place of the
/// camera's background, so that the sea costs nothing under the land; and where most of the view is one island, the
/// island's colour takes that place and the sea is drawn round it, so that the land costs nothing either.
class Sea final : public Renderer {
 public:
  static void Describe(Fields<Sea>& fields);

  Sea();

  Mat4 DrawMatrix(const Camera* camera) const override;
  Bounds LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  void Started() override;
  /// The part of the water that a camera sees, as x and z.
  Rect SeenBy(const Camera& camera) const;
  /// Fills the view with the colour of the island that covers most of it, and draws the water round that island.
  /// Returns false, having drawn nothing, where no island does.
  bool LayIsland(DrawList& list) const;

  Color m_color = Color::FromHex(0x37b1e8);
  Color m_waveColor = Color::FromHex(0xa5e4fa);

  struct Island {
    Polygon outline;
    Rect bounds;
  };

  /// The scene's islands, on which no wavelet may lie, even in part.
  std::vector<Island> m_islands;
  /// Those of them that no other overlaps, whose ground may be laid beneath their bands.
  std::vector<Ref<Land>> m_layableIslands;
};

}  // namespace engine
