#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/foundation/singleton.h"
#include "core/saves/home/home_type.h"
#include "engine/scene/template.h"
#include "home/common.h"
#include "world/passages/home_area_access_type.h"

namespace home {

class BabyWuffet;
class Hatchbot9000;
class Home;
class HomeArea;

/// Knows the home island's plots, and the area that the creature is in. At the start it brings every resident back as
/// it was saved. The static operations do nothing in a scene without it.
class HomeCaretaker final : public core::Singleton<HomeCaretaker> {
 public:
  /// After the basket, the strip and the plots, which loading relies on.
  static constexpr int ORDER = 10;

  static void Describe(Fields<HomeCaretaker>& fields);

  /// On every entry into an area, after the food bar has been updated.
  static inline Event<> OnPresentAreaChanged;

  /// The passage that leads on from the creature's area.
  static world::HomeAreaAccessType GetCurrentAccessType() {
    const bool leadsOn = Instance() && Instance()->m_currentType <= HomeType::Ice;
    return leadsOn ? static_cast<world::HomeAreaAccessType>(Instance()->m_currentType)
                   : world::HomeAreaAccessType::None;
  }
  static void ShowFoodIfBabiesPresent();
  static void DisableHomeInteraction();
  static void EnableHomeInteraction();
  static bool IsBabyFound(const std::string& name);

  HomeType CurrentType() const { return m_currentType; }
  /// The fronts of the yards in the creature's area where a resident lives: what the food bar feeds.
  std::vector<Vec3> ResidentYardFronts() const;
  /// Begins incubating that resident's egg at its plot. `onSuccess` gets the plot's dock.
  void SpawnResident(const std::string& skinName, const std::function<void(Ref<Object>)>& onSuccess = {});
  /// None when no plot is that creature's.
  Ref<Home> GetOwnedHouse(const std::string& wuffetName) const;

  void Created() override;

 private:
  void Started() override;

  void InitializeAreas();
  void InitializeHomes();
  void SetCurrentArea(HomeType type);
  bool IsAnyBabyPresent(HomeType type) const;
  void DisableAndHideHomeHints();
  void AllowInteractionAndHints();

  void FocusOnHatchBot(Ref<Hatchbot9000> robot);
  Routine FocusOnRobotSequence(Ref<Hatchbot9000> robot);
  void FocusOnHatchBotAfterLanding(Ref<Hatchbot9000> robot);
  Routine FocusAfterAction(Ref<Hatchbot9000> robot);
  void TryReleaseCharacter();

  Template<BabyWuffet> m_babyPrefab;
  std::vector<Ref<HomeArea>> m_homeAreas;
  std::vector<Ref<Home>> m_availableHomes;
  HomeType m_currentType = HomeType::Any;
  /// Only the first robot to fetch an egg gets the camera.
  bool m_isFocusingBot = false;
  int m_hatchBotsInProgress = 0;
};

}  // namespace home
