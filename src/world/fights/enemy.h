#pragma once

#include "world/common.h"

namespace world {

/// A cheeky animal that guards something, and runs off when a ball hits it.
class Enemy final : public Component {
 public:
  bool IsDefeated() const { return m_health <= 0; }

 private:
  int m_health = 1;
};

}  // namespace world
