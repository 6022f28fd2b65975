/*
 * Builds, moves and removes the marker and line that show a journey. CreateNewJourneyDisplay
 * replaces any earlier display; UpdatePathEndpoints then moves both ends, or builds the display
 * itself if a destination is set. Marker and line are made and destroyed together, so the line
 * alone is tested.
 */
#include "world/character/character_path.h"

#include "engine/render/line.h"

namespace world {
namespace {

constexpr int LINE_SORTING_ORDER = 10;
constexpr Color LINE_COLOR{0, 1, 1};

}  // namespace

void CharacterPath::Initialize(Template<> targetPrefab, Material pathRendererMaterial) {
  m_targetMarkerPrefab = std::move(targetPrefab);
  m_pathMaterial = std::move(pathRendererMaterial);
}

void CharacterPath::CreateNewJourneyDisplay(Vec3 targetPosition) {
  DestroyJourneyDisplay();
  m_targetMarker = m_targetMarkerPrefab.Instantiate();
  m_targetMarker->name = "TargetMarker";
  // Read before the marker first moves, so that each update adds the offset to the bare target.
  m_markerOffset = m_targetMarker->Position();
  // The line must exist before UpdatePathEndpoints, which would otherwise call back into this
  // method.
  CreateLine();
  UpdatePathEndpoints(targetPosition);
}

void CharacterPath::CreateLine() {
  Line& line = Object::Create("Path", Owner()).AddComponent<Line>();
  line.material = m_pathMaterial ? m_pathMaterial : Material::WithShader();
  line.sortingLayer = SortingLayer::Named("Path");
  line.sortingOrder = LINE_SORTING_ORDER;
  line.facing = Facing::Ground;
  line.startColor = line.endColor = LINE_COLOR;
  m_journeyRenderer = line;
}

void CharacterPath::UpdatePathEndpoints(Vec3 targetPosition) {
  if (m_journeyRenderer) {
    m_targetMarker->SetPosition(targetPosition + m_markerOffset);
    // From the marker, so that the dots stay where they are while the creature eats them up.
    m_journeyRenderer->points = {m_targetMarker->Position(), Owner().Position() + m_markerOffset};
  } else if (m_definedDestination != Vec3(0)) {
    CreateNewJourneyDisplay(targetPosition);
  }
}

void CharacterPath::DestroyJourneyDisplay() {
  if (const auto marker = std::exchange(m_targetMarker, nullptr)) marker->Destroy();
  // Destroys the whole "Path" object that CreateLine made, not just its Line.
  if (const auto line = std::exchange(m_journeyRenderer, nullptr)) line->Owner().Destroy();
}

}  // namespace world
