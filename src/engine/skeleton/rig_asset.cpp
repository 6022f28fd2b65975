/*
 * Resolves the rig that a node names, and guards access to an asset that names none.
 */
#include "engine/skeleton/rig_asset.h"

#include <stdexcept>

#include "engine/assets/assets.h"

namespace engine {

RigAsset RigAsset::FromNode(const Node& node) {
  if (node.IsNull()) return {};
  // Checked before loading, so that the complaint comes from the node that holds the name.
  if (!Assets::Exists("rigs/" + node.Text() + ".yaml")) node.Fail("unknown rig '" + node.Text() + "'");
  return Rig::Load(node.Text());
}

const Rig& RigAsset::operator*() const {
  if (!m_rig) throw std::logic_error("no rig has been set");
  return *m_rig;
}

}  // namespace engine
