/*
 * Draws the rig with the canvas's tint and its own material, stepping it by frame time if
 * `stepsItself` is on.
 */
#include "engine/rig/rig_graphic.h"

namespace engine {

void RigGraphic::Describe(Fields<RigGraphic>& fields) {
  fields.Base<RigPlayer>();
  fields.Base<Graphic>();
}

void RigGraphic::Draw(DrawList& list, Color tint) const { DrawFigure(list, tint, &material); }

void RigGraphic::Update() {
  if (stepsItself) Step(Time::Delta());
}

}  // namespace engine
