#pragma once

#include <vector>

#include "engine/render/polygon.h"
#include "engine/render/renderer.h"

namespace engine {

/// Water without end at its object's height, with wavelets that drift, come and go. Its colour takes the place of the
/// camera's background, so that the sea costs nothing under the land.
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

  Color m_color = Color::FromHex(0x37b1e8);
  Color m_waveColor = Color::FromHex(0xa5e4fa);

  /// The outlines of the scene's islands, under which no wavelets are drawn.
  std::vector<Polygon> m_islands;
};

}  // namespace engine
