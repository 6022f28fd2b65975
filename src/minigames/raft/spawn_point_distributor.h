#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "minigames/common.h"

namespace minigames {

/// Lays out the spawn points of the raft's river as its children, evenly along the line between two corners.
class SpawnPointDistributor final : public Component {
 public:
  static void Describe(Fields<SpawnPointDistributor>& fields);

  Event<> OnSpawnPointsChanged;

  /// Puts down spawnPointCount new points, each with a marker, and tells the listeners.
  void CreateSpawnPoints();
  /// Takes away every child at once.
  void ResetSpawnPoints();
  /// Whether the count or the corners have changed since it last looked.
  bool HasValuesChanged();

  const std::vector<Ref<Object>>& SpawnPoints() const { return m_spawnPoints; }

 private:
  Picture m_spawnPointSprite;
  int m_spawnPointCount = 5;
  Vec3 m_topRightCornerBounds{1};
  Vec3 m_bottomLeftCornerBounds{-1};
  std::vector<Ref<Object>> m_spawnPoints;
  float m_currentCount = 0;
  float m_currentDistance = 0;
};

}  // namespace minigames
