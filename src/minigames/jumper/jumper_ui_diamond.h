#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/ui/image.h"
#include "minigames/common.h"

namespace minigames {

/// A diamond of the row, which fills up shard by shard.
class JumperUIDiamond final : public Component {
 public:
  static void Describe(Fields<JumperUIDiamond>& fields);

  void Initialize(int totalShards);
  void FillUp();
  bool IsFull() const { return m_currentlyCollected / m_totalShards == 1; }

 private:
  void Pulsate();

  Ref<Image> m_progressImage;
  Ref<ParticleEmitter> m_particles;
  int m_totalShards = 3;
  int m_currentlyCollected = 0;
};

}  // namespace minigames
