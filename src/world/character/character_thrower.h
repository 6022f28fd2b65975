#pragma once

#include <functional>

#include "engine/render/picture.h"
#include "world/common.h"

namespace world {

class Bomb;
class Character;
class DestructiblePassage;
class Enemy;
class Projectile;

/// The part of the creature that throws: balls at enemies, and carried bombs at rocks.
class CharacterThrower {
 public:
  explicit CharacterThrower(Character& character) : m_character(character) {}

  /// The picture of its balls; empty for the template's own.
  Picture currentProjectileSprite;

  /// Starts a throw if the new press is on something to throw at. A press on any enemy stops the creature.
  bool TryThrow();

 private:
  /// `release` gets the point at which the hand lets go.
  void WindUp(Vec3 target, std::function<void(Vec3)> release);
  void ReleaseBall(Vec3 from, Ref<Enemy> target);
  void ReleaseBomb(Vec3 from, Ref<DestructiblePassage> passageTarget);
  void Cheer();

  Character& m_character;
};

}  // namespace world
