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

  /// Which platform, how far whoever stands on it drops, in how many seconds, and whether it has broken away.
  Event<Ref<JumperPlatform>, float, float, bool> OnPlatformFell;

  /// Finds the landing point among its children.
  void Initialize();
  /// Makes it the invisible goal of a column that grows that way, its landing point moved across by the island's
  /// offset. It needs no Initialize.
  void InitializeFinal(ScreenPosition screenPos);
  Vec3 TargetPosition() const { return Target().Position(); }
  /// Where a jump to the other side ends.
  Vec3 WrongPosition() const { return m_wrongPosition; }
  ScreenPosition PlatformType() const { return m_direction; }
  void SetPlatformType(ScreenPosition side);
  void SetShard(Ref<JumperDiamondShard> shard) { m_shard = shard; }
  /// Whether the jump that aims at it was tapped on its side.
  bool IsCorrect() const { return m_isCorrect; }
  void SetCorrect(bool isCorrect) { m_isCorrect = isCorrect; }
  Ref<JumperDiamondShard> Shard() const { return m_shard; }
  void JumpOnPlatform(bool canFall);
  void JumpOffPlatform();
  /// Where it stands, unturned, and then gone.
  void PlayParticles(const Template<ParticleEmitter>& particles) const;

 private:
  enum Preset { LAND = 0, LEAVE = 2 };

  Object& Target() const;
  Object* FindTarget() const;
  void Animate(const Template<ParticleEmitter>& particles, Preset preset);
  /// Tips it outwards, away from the stem.
  void Tilt(float degrees);
  Routine Collapse();

  Ref<presentation::TweenAnimator> m_animator;
  Template<ParticleEmitter> m_jumpOnParticles;
  Template<ParticleEmitter> m_jumpOffParticles;
  Ref<Object> m_particlesPlayPosition;
  Ref<Object> m_platformTarget;
  ScreenPosition m_direction = ScreenPosition::None;
  bool m_isCorrect = false;
  Vec3 m_wrongPosition{0};
  bool m_shouldAnimate = true;
  Ref<JumperDiamondShard> m_shard;
  Routine m_collapse;
};

}  // namespace minigames
