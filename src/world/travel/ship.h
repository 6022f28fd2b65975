#pragma once

#include "core/sound/sounds.h"
#include "presentation/hud/ship_swim_direction.h"
#include "world/common.h"

namespace engine {
class Camera;
}

namespace world {

class ShipAnimations;

/// The boat at an exit. Travellers become its children, so mirror its figure and never the ship itself.
class Ship final : public Component {
 public:
  static void Describe(Fields<Ship>& fields);

  /// Where an arriving traveller lands.
  Ref<Object> exitPoint;

  /// Sails out of the picture, with the camera running ahead of it.
  void StartSailing();
  void SwimToPosition(Vec3 targetPos, float time, Callback onArrived);
  void AcceptTraveller(Ref<Object> traveller);
  Vec3 DeckPosition() const;

 private:
  void Created() override;
  void Started() override;

  Routine SailOff();
  Routine Swim(Vec3 targetPos, float time, Callback onArrived);

  Ref<Object> m_cameraFocusTarget;
  presentation::ShipSwimDirection m_direction = presentation::ShipSwimDirection::None;
  core::ActionSounds m_swimSound = core::ActionSounds::SwimFromJungleToHome;
  /// Twice the seconds that its last dash takes.
  float m_defaultBoatSpeed = 2;

  Ref<ShipAnimations> m_shipAnimations;
  Ref<Camera> m_mainCam;
  bool m_hasSetSail = false;
};

}  // namespace world
