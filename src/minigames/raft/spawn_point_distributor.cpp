/*
 * Spaces points along the straight line between two corners and makes each one a child object with
 * a sprite. Both the layout and its removal are registered as actions in Describe. Creating
 * appends to the stored list and then raises the change event; resetting empties the list without
 * raising it.
 */
#include "minigames/raft/spawn_point_distributor.h"

#include <string>

#include "engine/render/sprite.h"

namespace minigames {

void SpawnPointDistributor::Describe(Fields<SpawnPointDistributor>& fields) {
  fields.Optional("spawnPointSprite", &SpawnPointDistributor::m_spawnPointSprite);
  fields.Optional("spawnPointCount", &SpawnPointDistributor::m_spawnPointCount);
  fields.Optional("topRightCornerBounds", &SpawnPointDistributor::m_topRightCornerBounds);
  fields.Optional("bottomLeftCornerBounds", &SpawnPointDistributor::m_bottomLeftCornerBounds);
  fields.Optional("spawnPoints", &SpawnPointDistributor::m_spawnPoints);
  fields.Action("CreateSpawnPoints", &SpawnPointDistributor::CreateSpawnPoints);
  fields.Action("ResetSpawnPoints", &SpawnPointDistributor::ResetSpawnPoints);
}

void SpawnPointDistributor::CreateSpawnPoints() {
  // Dividing by one more than the count keeps points off both corners: 5 points give a step of
  // 1/6, so between -1 and 1 they land near -0.67, -0.33, 0, 0.33 and 0.67.
  const float step = 1.0f / static_cast<float>(m_spawnPointCount + 1);
  float share = 0;
  for (int number = 1; number <= m_spawnPointCount; ++number) {
    share += step;
    Object& point = Object::Create("SpawnPoint " + std::to_string(number), Owner());
    point.SetPosition(Lerp(m_bottomLeftCornerBounds, m_topRightCornerBounds, share));
    point.AddComponent<Sprite>().picture = m_spawnPointSprite;
    m_spawnPoints.emplace_back(point);
  }
  OnSpawnPointsChanged.Raise();
}

void SpawnPointDistributor::ResetSpawnPoints() {
  // The loop walks a copy, so destroying a child cannot disturb the list being walked. Children
  // that were not made here go too.
  const std::vector<Object*> children = Owner().Children();
  for (Object* child : children) child->DestroyNow();
  m_spawnPoints.clear();
}

bool SpawnPointDistributor::HasValuesChanged() {
  if (m_currentCount != static_cast<float>(m_spawnPointCount)) return true;
  const Vec3 span = m_topRightCornerBounds - m_bottomLeftCornerBounds;
  const float distance = glm::dot(span, span);
  if (distance == m_currentDistance) return false;
  m_currentDistance = distance;
  return true;
}

}  // namespace minigames
