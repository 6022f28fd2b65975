#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/particles/particle_hit_handler.h"
#include "engine/particles/particle_style.h"
#include "engine/render/renderer.h"

namespace engine {

/// Emits, moves and draws particles. Beneath a canvas it draws as part of that canvas, in its units.
///
///     ParticleEmitter: {pictures: [fx/star, fx/dot], burst: 20, life: [0.5, 0.9], speed: [4, 8], drag: 3,
///                       size: [0.4, 0.8], sizeOverLife: [0.3, 1, 0], colors: ["#ffd23f", "#ff9ec4"]}
///
/// Play, Stop, Pause, Clear and IsPlaying take in the emitters beneath it, so a layered effect is a few children. Being
/// disabled stops and clears it. Particles have random numbers of their own, and leave the game's alone.
class ParticleEmitter final : public Renderer, public ParticleStyle {
 public:
  static void Describe(Fields<ParticleEmitter>& fields);

  /// Makes a copy of an effect, plays it, and has it destroy itself when it is over. An empty template gives none.
  static Ref<ParticleEmitter> PlayOnce(const Template<ParticleEmitter>& effect, const Placement& placement);

  /// Starts from the beginning, unless it is emitting already; goes on after a Pause.
  void Play();
  /// Emits no more; the live particles finish their lives.
  void Stop();
  void Pause();
  void Clear();
  void StopAndClear();
  /// Adds particles now, playing or not, to this emitter alone.
  void Emit(int count);

  bool IsEmitting() const { return m_isEmitting; }
  /// Whether it emits or has live particles.
  bool IsPlaying() const;
  /// The live particles, oldest first, to read or change; good until the next frame, Emit or Clear.
  std::span<Particle> Particles() { return m_particles; }

  /// Particles a second.
  float rate = 0;
  /// So many at the beginning, and so many at given seconds: `bursts: {0.2: 10, 0.4: 10}`.
  int burst = 0;
  std::vector<std::pair<float, int>> bursts;
  /// For how many seconds it emits, or after how many its bursts come again.
  float duration = 1;
  bool loop = false;
  /// Whether it plays whenever it is enabled.
  bool autoPlay = true;
  /// Whether it starts as if it had been playing for long.
  bool prewarm = false;
  int maxParticles = 300;
  float simulationSpeed = 1;
  /// Whether particles stay behind when the object moves; their positions are then the world's.
  bool isInWorld = false;
  /// Destroys its object once it has played and has finished.
  bool destroyOnStop = false;
  /// Solid colliders on these layers end a particle that meets them, and hear of it through ParticleHitHandler. One
  /// that is born inside a collider flies on, and hits it in every frame.
  LayerMask collidesWith{0};
  /// Multiplies the colour of all its particles.
  Color color;

  Mat4 DrawMatrix(const Camera*) const override { return Mat4(1); }
  Bounds LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  friend class ParticleGraphic;
  friend void InstallParticles();

  void Loaded() override;
  void Enabled() override;
  void Disabled() override;
  void ParentChanged() override { ChooseSurface(); }

  static void AdvanceAll();
  void Advance(float seconds);
  /// Itself and the emitters beneath it, as far as they are enabled.
  std::vector<Ref<ParticleEmitter>> Family() const;
  bool IsBusy() const { return m_isEmitting || !m_particles.empty(); }
  void Begin();
  void Simulate(float seconds);
  void EmitDue(float seconds);
  void MoveParticles(float seconds);
  void Collide(float seconds);
  void Report(Object& struck);
  void ChooseSurface();
  Mat4 SpaceToWorld() const;
  /// How long the transformation makes one unit.
  static float UnitOf(const Mat4& matrix);
  /// Each lies in the x-y plane of `plane`.
  void AddParticles(DrawList& list, const Mat4& spaceToList, Quat plane, Color tint) const;

  std::vector<Particle> m_particles;
  float m_time = 0;
  /// The fraction of a particle that the rate has earned so far.
  float m_owed = 0;
  float m_bearing = 0;
  bool m_isEmitting = false;
  bool m_isPaused = false;
  bool m_hasPlayed = false;
  bool m_needsWarming = false;
  bool m_isInCanvas = false;
};

}  // namespace engine
