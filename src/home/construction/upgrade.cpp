/*
 * Swaps a plot's construction site for its finished house. Initialize must come first, since it
 * finds both children and hides the house. SetData then shows a saved house at once, while
 * SetUpgraded plays the site's animation before the house grows in.
 */
#include "home/construction/upgrade.h"

#include "core/foundation/yielder.h"
#include "core/saves/home/house_data.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "home/construction/construction_site.h"

namespace home {

namespace {

/// Of the site's animation, before the house takes its place.
constexpr float SITE_SHARE = 0.75f;
constexpr float GROW_TIME = 0.5f;

}  // namespace

void Upgrade::Describe(Fields<Upgrade>& fields) {
  fields.Optional("buildCompletedParticles", &Upgrade::m_buildCompletedParticles);
}

void Upgrade::Initialize(int price) {
  m_built = GetComponentInChildren<HouseRenderer>(Search::All);
  m_construction = GetComponentInChildren<ConstructionSite>(Search::All);
  m_construction->Initialize();
  m_price = price;
  m_built->Owner().SetActive(false);
}

void Upgrade::SetData(const core::HouseData& data) {
  m_upgraded = data.currentTier > 0;
  if (m_upgraded) ShowHouse();
}

void Upgrade::SetUpgraded() {
  // Set before the animation, so Price() answers NOT_FOR_SALE while the house is still being
  // built.
  m_upgraded = true;
  StartRoutine(PlayConstructionAnimation());
}

Routine Upgrade::PlayConstructionAnimation() {
  // A site animation of 2 seconds is cut at 1.5, when ShowHouse hides the site.
  co_await core::Yielder::Wait(m_construction->PlayConstructionAnimation()->Duration() * SITE_SHARE);
  ShowHouse();
  m_built->Owner().SetLocalScale(0);
  ParticleEmitter::PlayOnce(m_buildCompletedParticles, {.parent = Owner()});
  Tween::Scale(m_built, 1, GROW_TIME).Ease(Ease::OutBack);
}

void Upgrade::ShowHouse() {
  m_construction->Owner().SetActive(false);
  m_built->Owner().SetActive(true);
}

}  // namespace home
