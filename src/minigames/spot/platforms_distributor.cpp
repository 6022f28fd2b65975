/*
 * Keeps the measurements of a stack of platforms and can build that stack from a template between
 * two bounds. The list of platforms is the source for standing heights, while the count and the
 * two bounds give the spacing. Creation caches these numbers from the configured list; building
 * new platforms recomputes the spacing and raises the change event.
 */
#include "minigames/spot/platforms_distributor.h"

#include "engine/render/sprite.h"
#include "minigames/spot/spot_correct_shadow_controller.h"

namespace minigames {

void PlatformsDistributor::Describe(Fields<PlatformsDistributor>& fields) {
  fields.Optional("shadowController", &PlatformsDistributor::m_shadowController);
  fields.Optional("platformsCount", &PlatformsDistributor::m_platformsCount);
  fields.Optional("platformTemplate", &PlatformsDistributor::m_platformTemplate);
  fields.Required("topBounds", &PlatformsDistributor::m_topBounds);
  fields.Required("bottomBounds", &PlatformsDistributor::m_bottomBounds);
  fields.Required("platforms", &PlatformsDistributor::m_platforms);
}

void PlatformsDistributor::Created() {
  CachePlatformsData();
  if (!m_shadowController) m_shadowController = GetComponentInChildren<SpotCorrectShadowController>(Search::All);
}

// The first platform's sprite height, scaled to the world, stands for all of them; without a
// platform or sprite it is 0. The configured count gives way to the length of the list.
void PlatformsDistributor::CachePlatformsData() {
  m_platformHeight = 0;
  if (!m_platforms.empty() && m_platforms[0]) {
    if (const Ref<Sprite> sprite = m_platforms[0]->GetComponent<Sprite>()) {
      m_platformHeight = sprite->LocalBounds().Size().y * m_platforms[0]->WorldScale().y;
    }
  }
  m_platformsCount = static_cast<int>(m_platforms.size());
  m_currentDistance = glm::distance(m_topBounds, m_bottomBounds);
  m_distanceBetweenEachPlatform = m_currentDistance / static_cast<float>(m_platformsCount + 1);
}

// An empty list answers 0, but a wrong index into a filled one throws from at().
float PlatformsDistributor::GetStandingPositionY(int platformIndex) const {
  if (m_platforms.empty()) return 0;
  return m_platforms.at(platformIndex)->Position().y + m_platformHeight;
}

void PlatformsDistributor::SetFloorActive(int floorIndex) {
  if (m_shadowController) m_shadowController->ShowFloor(floorIndex);
}

void PlatformsDistributor::ResetPlatforms() {
  Log::Info("resetting plats");
  for (Object* child : std::vector<Object*>(Owner().Children())) child->DestroyNow();
  m_platforms.clear();
}

// Replaces the whole stack, whereas the overload without a count adds to whatever is already
// there.
void PlatformsDistributor::CreatePlatforms(int count) {
  ResetPlatforms();
  LayOut(count);
  m_currentDistance = glm::distance(m_topBounds, m_bottomBounds);
  m_distanceBetweenEachPlatform = m_currentDistance / static_cast<float>(count + 1);
  m_platformsCount = count;
  OnPlatformCountChanged.Raise();
}

void PlatformsDistributor::CreatePlatforms() {
  LayOut(m_platformsCount);
  m_currentDistance = glm::distance(m_topBounds, m_bottomBounds);
  m_distanceBetweenEachPlatform = m_currentDistance / static_cast<float>(m_platformsCount + 1);
  OnPlatformCountChanged.Raise();
}

// Index 0 ends up nearest the top bound. With 3 platforms the shares are 1/4, 2/4 and 3/4, so
// bounds 8 apart leave gaps of 2, which matches the spacing that the callers compute.
void PlatformsDistributor::LayOut(int count) {
  if (!m_platformTemplate) return;
  for (int i = 1; i <= count; ++i) {
    const Vec3 place = Lerp(m_topBounds, m_bottomBounds, static_cast<float>(i) / static_cast<float>(count + 1));
    m_platforms.push_back(
        m_platformTemplate.Instantiate({.parent = Owner(), .position = place, .rotation = Quat(1, 0, 0, 0)}));
  }
}

bool PlatformsDistributor::HasValuesChanged() {
  bool hasChanged = m_currentCount != static_cast<float>(m_platformsCount);
  const float distance = glm::distance(m_topBounds, m_bottomBounds);
  if (distance != m_currentDistance) {
    m_currentDistance = distance;
    hasChanged = true;
  }
  return hasChanged;
}

}  // namespace minigames
