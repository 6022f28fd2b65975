#include "engine/physics/layer_collisions.h"

namespace engine {
namespace {

std::vector<const LayerCollisions*>& InForce() {
  static auto* rules = new std::vector<const LayerCollisions*>;
  return *rules;
}

}  // namespace

void LayerCollisions::Describe(Fields<LayerCollisions>& fields) { fields.Required("ignore", &LayerCollisions::m_ignore); }

bool LayerCollisions::Meet(Layer a, Layer b) {
  for (const LayerCollisions* rules : InForce()) {
    for (const auto& [layer, ignored] : rules->m_ignore) {
      if ((layer == a && ignored.Contains(b)) || (layer == b && ignored.Contains(a))) return false;
    }
  }
  return true;
}

void LayerCollisions::Enabled() { InForce().push_back(this); }

void LayerCollisions::Disabled() { std::erase(InForce(), this); }

}  // namespace engine
