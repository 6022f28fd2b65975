#pragma once

#include <memory>
#include <string>

#include "engine/particles/particle_hit_handler.h"
#include "world/activities/activity_part.h"

namespace engine {
class TrackEntry;
}

namespace presentation {
class ProgressBar;
class RigAnimationBase;
}  // namespace presentation

namespace world {

/// A thirsty plant. Its growing animation advances only while water keeps hitting its collider, at a twelfth of its
/// speed.
class ToolHoldActivityPart final : public ActivityPart, public ParticleHitHandler {
 public:
  static void Describe(Fields<ToolHoldActivityPart>& fields);

  /// It has bloomed. Scenes bind it as `onCompleted`.
  Event<> OnCompleted;

  void Initialize() override;
  void SetToWaiting() override;
  void Begin() override;
  void Reset() override;
  void Disable() override;

 private:
  void Update() override;
  void ParticlesHit(ParticleEmitter& emitter) override;

  void Grow();
  void StopGrowing();

  std::string m_waiting = "Thirsty";
  /// Also shown once it has bloomed.
  std::string m_disabled = "Blooming";
  std::string m_watering = "Growing";
  Ref<presentation::RigAnimationBase> m_rigBase;
  Ref<presentation::ProgressBar> m_progressBar;
  float m_animSpeed = 5;
  float m_dampSpeed = 2.5f;

  std::shared_ptr<TrackEntry> m_track;
  /// The speed that the last drop has left for the animation.
  float m_timeScale = 0;
};

}  // namespace world
