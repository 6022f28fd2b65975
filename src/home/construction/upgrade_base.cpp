/*
 * Changes sprites' pictures by tier and keeps each tier's price. Created copies the tiers with the
 * pictures that the sprites show at that moment, and SetTier puts these back before it applies a
 * tier, while UpgradeTo applies one on top of what is there. Both record the tier in
 * m_lastAppliedTier, from which the Next variants step on until the last tier.
 */
#include "home/construction/upgrade_base.h"

#include "engine/render/sprite.h"

namespace home {

void UpgradeTarget::Describe(Fields<UpgradeTarget>& fields) {
  fields.Optional("targetRenderer", &UpgradeTarget::targetRenderer);
  fields.Optional("targetSprite", &UpgradeTarget::targetSprite);
}

void UpgradeTarget::ApplyUpgrade() const {
  if (!targetRenderer) return Log::Info("Target Sprite Renderer was not assigned to UpgradeBase");
  targetRenderer->picture = targetSprite;
}

void UpgradeObject::Describe(Fields<UpgradeObject>& fields) {
  fields.Optional("price", &UpgradeObject::price);
  fields.Optional("upgradeTargets", &UpgradeObject::upgradeTargets);
}

void UpgradeObject::ApplyUpgrades() const {
  for (const UpgradeTarget& target : upgradeTargets) target.ApplyUpgrade();
}

void UpgradeBase::Describe(Fields<UpgradeBase>& fields) {
  fields.Optional("upgradeObjects", &UpgradeBase::m_upgradeObjects);
}

void UpgradeBase::Created() {
  m_initialValues = m_upgradeObjects;
  for (UpgradeObject& tier : m_initialValues) {
    for (UpgradeTarget& target : tier.upgradeTargets) {
      if (target.targetRenderer) target.targetSprite = target.targetRenderer->picture;
    }
  }
}

void UpgradeBase::SetTierPrices(const std::vector<int>& prices) {
  // The first price goes to tier 1. With three tiers and five prices only the first two are used;
  // with too few, the later tiers keep the price they had.
  for (int i = 0; i < LastTier() && i < std::ssize(prices); ++i) m_upgradeObjects[i + 1].price = prices[i];
}

int UpgradeBase::GetPrice(int tier) const {
  tier = std::max(tier, 0);
  // Without tiers LastTier() is -1, so even tier 0 gives NO_SUCH_TIER and nothing is indexed.
  return tier > LastTier() ? NO_SUCH_TIER : m_upgradeObjects[tier].price;
}

void UpgradeBase::UpgradeTo(int tier, const TierCallback& callback) {
  // Without tiers the upper bound of the clamp would be -1, below its lower one, which std::clamp
  // does not allow.
  if (m_upgradeObjects.empty()) return;
  m_lastAppliedTier = std::clamp(tier, 0, LastTier());
  m_upgradeObjects[m_lastAppliedTier].ApplyUpgrades();
  if (callback) callback(m_lastAppliedTier);
}

void UpgradeBase::UpgradeToNextTier(const TierCallback& callback) {
  if (m_lastAppliedTier < LastTier()) UpgradeTo(m_lastAppliedTier + 1, callback);
}

void UpgradeBase::SetTier(int tier, const TierCallback& callback) {
  // A sprite named by several tiers has the same starting picture in each copy, so their order
  // does not matter.
  for (const UpgradeObject& initial : m_initialValues) initial.ApplyUpgrades();
  UpgradeTo(tier, callback);
}

void UpgradeBase::SetNextTier(const TierCallback& callback) {
  if (m_lastAppliedTier < LastTier()) SetTier(m_lastAppliedTier + 1, callback);
}

}  // namespace home
