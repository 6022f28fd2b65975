/*
 * Fills a diamond's picture in step with its shard count, then pulses it once, or twice with
 * particles when it is full.
 */
#include "minigames/jumper/jumper_ui_diamond.h"

#include "engine/tween/tween.h"

namespace minigames {

constexpr float SHARD_FILL_DURATION = 0.25f;
constexpr float SCALE_FACTOR = 1.15f;
constexpr float PULSE_DURATION = 0.0875f;

void JumperUIDiamond::Describe(Fields<JumperUIDiamond>& fields) {
  fields.Required("progressImage", &JumperUIDiamond::m_progressImage);
  fields.Optional("particles", &JumperUIDiamond::m_particles);
}

void JumperUIDiamond::Initialize(int totalShards) {
  SetFill(0);
  m_currentlyCollected = 0;
  // At least 1, because FillUp and IsFull divide by it.
  m_totalShards = std::max(totalShards, 1);
}

void JumperUIDiamond::FillUp() {
  // The count rises at once and the picture follows: the third of four shards heads for 0.75.
  const float share = static_cast<float>(++m_currentlyCollected) / static_cast<float>(m_totalShards);
  Tween::Value(this, Fill(), share, SHARD_FILL_DURATION, [this](float fill) {
    SetFill(fill);
  }).Then(this, &JumperUIDiamond::Pulsate);
}

void JumperUIDiamond::Pulsate() {
  if (!IsFull()) return PulseOnce();
  if (m_particles) m_particles->Play();
  PulseTwice();
}

void JumperUIDiamond::Pulse(int times) {
  // A pulse cut short would otherwise leave its scale as the new starting size.
  Owner().SetLocalScale(1);
  Tween::Scale(this, SCALE_FACTOR, PULSE_DURATION).PingPong(times);
}

}  // namespace minigames
