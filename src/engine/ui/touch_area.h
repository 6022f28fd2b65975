#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// A rectangle that catches presses and shows nothing: a blocker behind a dialog, the body of a scroll view.
class TouchArea final : public Graphic {
 public:
  void Draw(DrawList&, Color) const override {}
};

}  // namespace engine
