#pragma once

#include "world/common.h"

namespace world {

/// Rocks across a way on the home island, which a bomb clears.
class DestructiblePassage final : public Component {
 public:
  bool CanBeBombed() const { return m_canExplode && !m_isTargeted; }
  void SetTargeted() { m_isTargeted = true; }

 private:
  bool m_canExplode = false;
  bool m_isTargeted = false;
};

}  // namespace world
