#pragma once

#include "engine/scene/template.h"
#include "home/common.h"

namespace core {
struct HouseData;
}
namespace engine {
class ParticleEmitter;
}

namespace home {

class ConstructionSite;

/// Marks a plot's built house.
class HouseRenderer final : public Component {};

/// What stands on a plot: the site beneath it, and after the purchase the house that grows out of it.
class Upgrade final : public Component {
 public:
  static constexpr int NOT_FOR_SALE = -1;

  static void Describe(Fields<Upgrade>& fields);

  int Price() const { return m_upgraded ? NOT_FOR_SALE : m_price; }
  bool Upgraded() const { return m_upgraded; }

  void Initialize(int price);
  /// A house that is saved as built stands at once.
  void SetData(const core::HouseData& data);
  void SetUpgraded();

 private:
  Routine PlayConstructionAnimation();
  void ShowHouse();

  Template<ParticleEmitter> m_buildCompletedParticles;
  Ref<ConstructionSite> m_construction;
  Ref<HouseRenderer> m_built;
  int m_price = 0;
  bool m_upgraded = false;
};

}  // namespace home
