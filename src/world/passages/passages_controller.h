#pragma once

#include <vector>

#include "core/foundation/singleton.h"
#include "core/saves/progress/home_area_access_state.h"
#include "world/common.h"
#include "world/passages/home_area_access_type.h"

namespace world {

class BonusPassage;
class DestructiblePassage;
class ParticlesPath;

/// Loads the state of the home island's passages, and opens them all before the first frame. It leads a creature that
/// carries the right bomb to the next rocks.
class PassagesController final : public core::Singleton<PassagesController> {
 public:
  /// Ahead of the plots, which ask whether their area is open.
  static constexpr int ORDER = -10;
  static void Describe(Fields<PassagesController>& fields);

  /// Only Desert, Ice and Fairytale have a state.
  core::HomeAreaAccessState GetState(HomeAreaAccessType type);
  /// Saves the area as open.
  void UnlockArea(HomeAreaAccessType type);
  /// Of the first bonus passage of that type.
  void SetBonusPassageState(HomeAreaAccessType type, core::HomeAreaAccessState state, bool isNew) const;
  bool CanShowHintPath() const;

  void Created() override;

 private:
  void Started() override;
  void Update() override;

  void RefreshHint() { m_canShowPath = CanShowHintPath(); }
  void PathArrived();

  std::vector<Ref<DestructiblePassage>> m_passages;
  std::vector<Ref<BonusPassage>> m_bonusPassages;
  Template<ParticlesPath> m_pathPrefab;

  Ref<DestructiblePassage> m_currentAvailablePassage;
  Ref<ParticlesPath> m_currentPath;
  bool m_canShowPath = false;
  bool m_isShowingPath = false;
  float m_currentDelayTime = 0;
};

}  // namespace world
