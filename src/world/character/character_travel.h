#pragma once

#include "world/common.h"

namespace world {

class Character;
class FirstTimeVisitBehaviour;
class Ship;

/// The part of the creature that comes and goes: where it appears, its jumps on and off ships, and its saved place.
class CharacterTravel {
 public:
  explicit CharacterTravel(Character& character) : m_character(character) {}

  void Spawn();
  /// At its saved place in this scene, or else on the ship from the scene that it left.
  void SetInitialPosition();
  void EnterCruise(Ship& targetShip, Vec3 jumpPos, Callback onEveryoneAboard);
  void ExitCruise(Ship& currentShip, Callback onComplete);
  /// Runs to the start, and jumps from there.
  Routine Jump(Vec3 start, Vec3 target, Callback onLanded);
  /// Nothing is saved meanwhile.
  void Save(bool overwriteScene);
  /// From boarding until the next scene's creature has appeared.
  static bool IsInTransition() { return s_isInTransition; }

 private:
  bool TryResume();
  void ComeAshore(Ship& ship);
  void FinishUnboarding();
  void VisitIslandFirstTime(FirstTimeVisitBehaviour& visit);
  void FinishFirstTimeArrival(Ref<FirstTimeVisitBehaviour> visit);

  static inline bool s_isInTransition = false;

  Character& m_character;
};

}  // namespace world
