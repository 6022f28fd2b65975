#pragma once

#include "world/tools/activity_tool.h"

namespace engine {
class ParticleEmitter;
}

namespace world {

/// The watering can, which pours for as long as it is held.
class FlowerPotTool : public ActivityTool {
 public:
  void Initialize() override;
  void Hide() override;
  void SetToPicked() override;
  void SetToReleased() override;
  void Update() override;

 private:
  void StopPouring();

  Ref<ParticleEmitter> m_ps;
};

}  // namespace world
