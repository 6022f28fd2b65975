#include "minigames/jumper/jumper_diamond_shard.h"

#include "core/sound/sound_interface.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace minigames {

using core::SoundInterface;

constexpr float ROCK_ANGLE = 45;
constexpr float ROCK_DURATION = 0.49f;
constexpr float FLY_DURATION = 0.35f;
constexpr float SHRINK_DURATION = 0.8f * FLY_DURATION;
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
  Tween::Scale(this, 0, SHRINK_DURATION);
  StartRoutine(Fly());
}

Routine JumperDiamondShard::Fly() {
  const Vec3 start = Owner().Position();
  for (float timer = 0; timer < FLY_DURATION && Camera::Main(); timer += Time::Delta()) {
    Owner().SetPosition(Lerp(start, Camera::Main()->ViewportToWorld(ROW_IN_VIEWPORT), timer / FLY_DURATION));
    co_await NextFrame();
  }
  Owner().Destroy();
}

}  // namespace minigames
