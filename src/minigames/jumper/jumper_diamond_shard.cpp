/*
 * Rocks while it waits, and on Collect reports itself, plays a sound and flies to a fixed point of
 * the view while it shrinks, after which its object is destroyed. The callback comes first, so the
 * shard counts from the landing and not from the end of the flight.
 */
#include "minigames/jumper/jumper_diamond_shard.h"

#include "core/sound/sound_interface.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace minigames {

using core::SoundInterface;

constexpr float ROCK_ANGLE = 45;
constexpr float ROCK_DURATION = 0.49f;
constexpr float SHRINK_SHARE = 0.8f;
constexpr float SHARD_AUDIBLE_DISTANCE = 150;
constexpr Vec3 ROW_IN_VIEWPORT{0.1f, 0.5f, 0};

void JumperDiamondShard::SetCallback(Callback collect) {
  m_onCollect = std::move(collect);
  Tween::RotateZ(this, ROCK_ANGLE, ROCK_DURATION).PingPong();
}

void JumperDiamondShard::Collect() {
  if (m_onCollect) m_onCollect();
  if (const auto sound = SoundInterface::Instance())
    sound->OverrideMaxDistanceForSource(Owner(), SHARD_AUDIBLE_DISTANCE);
  SoundInterface::PlaySoundOneShot(core::ActionSounds::DiamondSpawn, Owner());
  // Takes 0.8 * 0.35 = 0.28 seconds, so it has shrunk to nothing shortly before the flight ends.
  Tween::Scale(this, 0, SHRINK_SHARE * m_flyDuration);
  StartRoutine(Fly());
}

Routine JumperDiamondShard::Fly() {
  m_startPos = Owner().Position();
  for (m_timer = 0; m_timer < m_flyDuration && Camera::Main(); m_timer += Time::Delta()) {
    // The goal is worked out anew each frame, because the camera can move during the flight.
    Owner().SetPosition(Lerp(m_startPos, Camera::Main()->ViewportToWorld(ROW_IN_VIEWPORT), m_timer / m_flyDuration));
    co_await NextFrame();
  }
  Owner().Destroy();
}

}  // namespace minigames
