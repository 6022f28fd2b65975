#pragma once

#include <functional>

#include "engine/render/picture.h"
#include "home/common.h"

namespace engine {
class Sprite;
}

namespace home {

/// One picture that a tier puts on one sprite.
struct UpgradeTarget {
  static void Describe(Fields<UpgradeTarget>& fields);

  void ApplyUpgrade() const;

  Ref<Sprite> targetRenderer;
  Picture targetSprite;
};

/// One tier: its price and what it changes.
struct UpgradeObject {
  static void Describe(Fields<UpgradeObject>& fields);

  void ApplyUpgrades() const;

  int price = 0;
  std::vector<UpgradeTarget> upgradeTargets;
};

/// Swaps pictures tier by tier. Tier 0 is how it starts.
/// Kept as part of the game's named set, though no scene places it.
class UpgradeBase final : public Component {
 public:
  using TierCallback = std::function<void(int tier)>;
  static constexpr int NO_SUCH_TIER = -1;

  static void Describe(Fields<UpgradeBase>& fields);

  /// From tier 1 on.
  void SetTierPrices(const std::vector<int>& prices);
  int GetPrice(int tier) const;
  int GetNextTierPrice(int currentTier) const { return GetPrice(std::max(currentTier, 0) + 1); }

  /// These change only the pictures that the tier names.
  void UpgradeTo(int tier, const TierCallback& callback = {});
  void UpgradeToNextTier(const TierCallback& callback = {});
  /// These first put the starting pictures back.
  void SetTier(int tier, const TierCallback& callback = {});
  void SetNextTier(const TierCallback& callback = {});

 private:
  void Created() override;
  int LastTier() const { return static_cast<int>(m_upgradeObjects.size()) - 1; }

  std::vector<UpgradeObject> m_upgradeObjects;
  std::vector<UpgradeObject> m_initialValues;
  int m_lastAppliedTier = 0;
};

}  // namespace home
