#include "minigames/jumper/jumper_ui_diamond.h"

#include "engine/tween/tween.h"

namespace minigames {

constexpr float SHARD_FILL_DURATION = 0.25f;
constexpr float FILL_PULSE_SCALE = 1.15f;
constexpr float FILL_PULSE_DURATION = 0.0875f;

void JumperUIDiamond::Describe(Fields<JumperUIDiamond>& fields) {
  fields.Required("progressImage", &JumperUIDiamond::m_progressImage);
  fields.Optional("particles", &JumperUIDiamond::m_particles);
}

void JumperUIDiamond::Initialize(int totalShards) {
  m_progressImage->fill = 0;
  m_totalShards = std::max(totalShards, 1);
}

void JumperUIDiamond::FillUp() {
  const float share = static_cast<float>(++m_currentlyCollected) / static_cast<float>(m_totalShards);
  Tween::Value(this, m_progressImage->fill, share, SHARD_FILL_DURATION, [this](float fill) {
    m_progressImage->fill = fill;
  }).Then(this, &JumperUIDiamond::Pulsate);
}

void JumperUIDiamond::Pulsate() {
  if (IsFull() && m_particles) m_particles->Play();
  Owner().SetLocalScale(1);
  Tween::Scale(this, FILL_PULSE_SCALE, FILL_PULSE_DURATION).PingPong(IsFull() ? 2 : 1);
}

}  // namespace minigames
