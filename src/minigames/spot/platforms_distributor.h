#pragma once

#include <vector>

#include "minigames/common.h"

namespace minigames {

class SpotCorrectShadowController;

/// The floors of the playhouse stage, one above another: where walkers stand, how far apart, which are lit. It can
/// also lay the floors out evenly between its two ends.
class PlatformsDistributor final : public Component {
 public:
  static void Describe(Fields<PlatformsDistributor>& fields);

  Event<> OnPlatformCountChanged;

  void SetFloorActive(int floorIndex);
  float GetStandingPositionY(int platformIndex) const;
  float SpaceBetweenPlatforms() const { return m_distanceBetweenEachPlatform; }
  void CachePlatformsData();

  void CreatePlatforms(int count);
  void CreatePlatforms();
  void ResetPlatforms();
  bool HasValuesChanged();

  int PlatformsCount() const { return m_platformsCount; }
  Ref<SpotCorrectShadowController> ShadowController() const { return m_shadowController; }

 private:
  void Created() override;

  void LayOut(int count);

  Ref<SpotCorrectShadowController> m_shadowController;
  int m_platformsCount = 0;
  Template<> m_platformTemplate;
  Vec3 m_topBounds{0};
  Vec3 m_bottomBounds{0};
  std::vector<Ref<Object>> m_platforms;
  float m_currentCount = 0;
  float m_currentDistance = 0;
  float m_distanceBetweenEachPlatform = 0;
  float m_platformHeight = 0;
};

}  // namespace minigames
