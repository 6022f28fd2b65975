/*
 * Keeps the enabled rule components in a roster, and lets any one of them rule a pair of layers
 * out.
 */
#include "engine/physics/layer_collisions.h"

#include "engine/scene/roster.h"

namespace engine {

void LayerCollisions::Describe(Fields<LayerCollisions>& fields) {
  fields.Required("ignore", &LayerCollisions::m_ignore);
}

bool LayerCollisions::Meet(Layer a, Layer b) {
  for (const LayerCollisions* rules : Roster<LayerCollisions>::Members()) {
    for (const auto& [layer, ignored] : rules->m_ignore) {
      // A rule holds both ways: if Debris ignores Wall, Meet(Wall, Debris) is false too.
      if ((layer == a && ignored.Contains(b)) || (layer == b && ignored.Contains(a))) return false;
    }
  }
  return true;
}

void LayerCollisions::Enabled() { Roster<LayerCollisions>::Join(*this); }

void LayerCollisions::Disabled() { Roster<LayerCollisions>::Leave(*this); }

}  // namespace engine
