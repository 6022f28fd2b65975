#pragma once

#include "engine/assets/node.h"
#include "engine/skeleton/rig.h"

namespace engine {

/// A field that names a rig: "baby" for rigs/baby.yaml. It tests false when it names none.
class RigAsset {
 public:
  RigAsset() = default;
  RigAsset(const Rig& rig) : m_rig(&rig) {}
  static RigAsset FromNode(const Node& node);

  explicit operator bool() const { return m_rig != nullptr; }
  /// Throws std::logic_error when it names none.
  const Rig& operator*() const;
  const Rig* operator->() const { return &**this; }
  bool operator==(const RigAsset&) const = default;

 private:
  const Rig* m_rig = nullptr;
};

}  // namespace engine
