#pragma once

#include "engine/particles/particle_emitter.h"
#include "minigames/common.h"
#include "minigames/jumper/jumper_diamond_shard.h"
#include "minigames/jumper/screen_position.h"
#include "presentation/tweens/tween_animator.h"

namespace minigames {

/// Marks where the creature lands on a platform.
class JumperPlatformTarget final : public Component {};

/// A step of the column, which tips and breaks away under a creature that lingers.
class JumperPlatform final : public Component {
 public:
  static void Describe(Fields<JumperPlatform>& fields);

  /// How far whoever stands on it drops, in how many seconds, and whether it has broken away.
  Event<float, float, bool> OnPlatformFell;

  /// Makes it the invisible goal of a column that grows that way.
  void InitializeFinal(ScreenPosition direction, Vec3 offset);
  Vec3 TargetPosition() const { return Target().Position(); }
  /// Where a jump to the other side ends.
  Vec3 WrongPosition() const { return m_wrongPosition; }
  ScreenPosition PlatformType() const { return m_direction; }
  void SetPlatformType(ScreenPosition side);
  void SetShard(Ref<JumperDiamondShard> shard) { m_shard = shard; }
  void JumpOnPlatform(bool canFall);
  void JumpOffPlatform();

 private:
  enum Preset { LAND = 0, LEAVE = 2 };

  Object& Target() const;
  void Animate(const Template<ParticleEmitter>& particles, Preset preset);
  Routine Collapse();

  Ref<presentation::TweenAnimator> m_animator;
  Template<ParticleEmitter> m_jumpOnParticles;
  Template<ParticleEmitter> m_jumpOffParticles;
  Ref<Object> m_particlesPlayPosition;
  ScreenPosition m_direction = ScreenPosition::None;
  Vec3 m_wrongPosition{0};
  bool m_shouldAnimate = true;
  Ref<JumperDiamondShard> m_shard;
  Routine m_collapse;
};

}  // namespace minigames
