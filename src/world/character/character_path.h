#pragma once

#include "engine/render/material.h"
#include "world/common.h"

namespace engine {
class Line;
}

namespace world {

/// Shows where the creature on its object is going: a marker at the target, and a line to it.
class CharacterPath final : public Component {
 public:
  void Initialize(Template<> targetPrefab, Material pathRendererMaterial);

  void CreateNewJourneyDisplay(Vec3 targetPosition);
  /// Creates the display if there is none and a destination has been defined.
  void UpdatePathEndpoints(Vec3 targetPosition);
  /// Zero means none.
  void UpdateDestination(Vec3 definedDestination) { m_definedDestination = definedDestination; }
  void DestroyJourneyDisplay();

 private:
  void Destroyed() override { DestroyJourneyDisplay(); }

  void CreateLine();

  Template<> m_targetMarkerPrefab;
  Material m_pathMaterial;
  Ref<Object> m_targetMarker;
  /// The marker template's own position.
  Vec3 m_markerOffset{0};
  Ref<Line> m_journeyRenderer;
  Vec3 m_definedDestination{0};
};

}  // namespace world
