#pragma once

#include "engine/rig/rig_player.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Shows an animated rig in a canvas, with its origin at the rectangle's pivot and one unit of its drawing to one
/// canvas unit; scale the object for another size. The rectangle only decides where presses land.
class RigGraphic : public Graphic, public RigPlayer {
 public:
  static void Describe(Fields<RigGraphic>& fields);

  float Magnification() const override { return Data().unit; }
  void Draw(DrawList& list, Color tint) const override;

  void Loaded() override { CheckNames(); }
  /// Steps it by the frame's time. A subclass may step it in a way of its own instead.
  void Update() override;
};

}  // namespace engine
