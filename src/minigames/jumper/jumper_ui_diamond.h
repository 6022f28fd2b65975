/*
 * Declares one diamond, whose shard count decides whether it is full while the image's fill shows
 * the progress; Initialize comes before the first FillUp.
 */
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
  // Whole-number division: with four shards, 3 / 4 gives 0 and 4 / 4 gives 1.
  bool IsFull() const { return m_currentlyCollected / m_totalShards == 1; }
  int Collected() const { return m_currentlyCollected; }
  float Fill() const { return m_progressImage->fill; }
  void SetFill(float amount) { m_progressImage->fill = amount; }
  void Pulsate();
  void PulseOnce() { Pulse(1); }
  void PulseTwice() { Pulse(2); }

 private:
  void Pulse(int times);

  Ref<Image> m_progressImage;
  Ref<ParticleEmitter> m_particles;
  int m_totalShards = 3;
  int m_currentlyCollected = 0;
};

}  // namespace minigames
