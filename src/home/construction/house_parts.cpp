/*
 * Passes a house's price down to the text shown for it, and starts the build effect on request.
 */
#include "home/construction/house_parts.h"

#include "engine/particles/particle_emitter.h"
#include "engine/render/world_text.h"

namespace home {

void HousePriceTag::Initialize(int price) {
  GetComponentInChildren<WorldText>(Search::All)->text = std::to_string(price);
}

void HouseUpgradeParticles::Play() { GetComponent<ParticleEmitter>()->Play(); }

}  // namespace home
