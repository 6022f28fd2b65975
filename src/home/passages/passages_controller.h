#pragma once

#include <vector>

#include "core/foundation/singleton.h"
#include "core/saves/progress/home_area_access_state.h"
#include "home/common.h"
#include "world/passages/home_area_access_type.h"

namespace world {
class DestructiblePassage;
class ParticlesPath;
}  // namespace world

namespace home {

class BonusPassage;

/// Loads the state of the home island's passages, and opens them all before the first frame. It leads a creature that
/// carries the right bomb to the next rocks.
class PassagesController final : public core::Singleton<PassagesController> {
 public:
  /// Ahead of the plots, which ask whether their area is open.
  static constexpr int ORDER = -10;
  static void Describe(Fields<PassagesController>& fields);

  /// Only Desert, Ice and Fairytale have a state.
  core::HomeAreaAccessState GetState(world::HomeAreaAccessType type);
  /// Saves the area as open.
  void UnlockArea(world::HomeAreaAccessType type);
  /// Of the first bonus passage of that type.
  void SetBonusPassageState(world::HomeAreaAccessType type, core::HomeAreaAccessState state, bool isNew) const;
  bool CanShowHintPath() const;

  void Created() override;

 private:
  void Started() override;
  void Update() override;

  void RefreshHint() { m_canShowPath = CanShowHintPath(); }
  void PathArrived();

  std::vector<Ref<world::DestructiblePassage>> m_passages;
  std::vector<Ref<BonusPassage>> m_bonusPassages;
  Template<world::ParticlesPath> m_pathPrefab;

  Ref<world::DestructiblePassage> m_currentAvailablePassage;
  Ref<world::ParticlesPath> m_currentPath;
  bool m_canShowPath = false;
  bool m_isShowingPath = false;
  float m_currentDelayTime = 0;
};

}  // namespace home
