#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Draws the emitter beside it as part of a canvas. An emitter that finds itself beneath one adds this by itself.
class ParticleGraphic final : public Graphic {
 public:
  ParticleGraphic() { catchesPointer = false; }

  void Draw(DrawList& list, Color tint) const override;
};

}  // namespace engine
