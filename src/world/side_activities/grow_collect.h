#pragma once

#include <vector>

#include "engine/physics/contact_handlers.h"
#include "world/side_activities/side_activity.h"

namespace engine {
class ParticleEmitter;
}

namespace world {

class Growable;

/// A patch of plants that regrow by the wall clock. The creature eats their fruit by walking into a ripe patch.
class GrowCollect final : public SideActivity, public TriggerHandler {
 public:
  static void Describe(Fields<GrowCollect>& fields);

  void Initialize(core::Island island, std::shared_ptr<core::IslandSideActivityData> data) override;
  void Enable() override;
  void Ready(bool playFx) override;
  void Complete() override;
  void RecordTimeStamp() override;

 private:
  void Update() override;
  void TriggerEntered(Collider& other) override;

  void PlantGrown(Growable& plant);

  /// Plays when it ripens before the player's eyes.
  Ref<ParticleEmitter> m_completedPS;

  std::vector<Ref<Growable>> m_growables;
  Ref<Collider> m_col;
  std::size_t m_growCounter = 0;
};

}  // namespace world
