#pragma once

#include "core/common.h"

namespace core {

class ICreature;

/// One holder's claim that the creature stand still. Holds add up: the creature walks again only when the last of them
/// lets go, and then only when no lock or scripted walk of its own is still waiting for its release, so that a release
/// undoes its own hold and no other. A hold lets go by itself when its holder is destroyed.
class MovementHold {
 public:
  MovementHold() = default;
  MovementHold(const MovementHold&) = delete;
  MovementHold& operator=(const MovementHold&) = delete;
  ~MovementHold() { Release(); }

  /// Holds the scene's creature. Taking a hold that is held already changes nothing, and there is nothing to hold in a
  /// scene without the creature.
  void Take();
  void Release();
  bool IsHeld() const { return static_cast<bool>(m_creature); }

 private:
  Ref<ICreature> m_creature;
};

}  // namespace core
