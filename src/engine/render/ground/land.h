#pragma once

#include "engine/render/ground/patch.h"

namespace engine {

/// An island: a Patch on a low bank, with a beach, lapping foam and shallows outside its Outline.
class Land final : public Patch {
 public:
  static void Describe(Fields<Land>& fields);

  Land() : Patch(Stage::Shallows, Stage::Land, USUAL_LIP) {}

  Bounds LocalBounds() const override;

 private:
  static constexpr float USUAL_LIP = 0.42f;

  void DrawStage(DrawList& list, Stage stage) const override;

  /// The width of the dry sand.
  float m_beach = 0.95f;
  Color m_sandColor = Color::FromHex(0xffe6a8);
  Color m_foamColor = WHITE;
  Color m_lagoonColor = Color::FromHex(0x9eeeea);
  Color m_shallowsColor = Color::FromHex(0x5ccdec);
};

}  // namespace engine
