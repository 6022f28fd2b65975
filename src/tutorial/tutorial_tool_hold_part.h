#pragma once

#include <memory>
#include <string>

#include "engine/particles/particle_hit_handler.h"
#include "tutorial/common.h"

namespace engine {
class Collider;
class RigRenderer;
class TrackEntry;
}  // namespace engine

namespace presentation {
class ProgressBar;
class UIHint;
}  // namespace presentation

namespace tutorial {

class TutorialToolHoldTool;

/// The first run's thirsty plant. Once the can is out, its growing animation runs only while the water keeps hitting
/// it, and it is done when that animation has reached its end.
class TutorialToolHoldPart final : public Component, public ParticleHitHandler {
 public:
  static constexpr float ANIM_SPEED = 80;
  static constexpr float DAMP_SPEED = 2.5f;
  static constexpr float HINT_WAIT = 3.0f;

  static void Describe(Fields<TutorialToolHoldPart>& fields);

  /// Fully grown.
  Event<> OnCompleted;

  /// Shows the seedling, with a hand tapping on it.
  void Initialize();
  /// The water now reaches it, and a hand shows the way from the can.
  void Begin(TutorialToolHoldTool& tool);
  void Complete();

  bool IsCompleted() const { return isCompleted; }
  const std::shared_ptr<TrackEntry>& Track() const { return m_track; }
  Ref<presentation::ProgressBar> Bar() const { return m_progressBar; }
  Ref<presentation::UIHint> Hint() const { return m_UIHint; }

 private:
  void Update() override;
  void ParticlesHit(ParticleEmitter& emitter) override;

  void Tool_OnPicked();
  void Tool_OnReleased();
  void CreateHint();
  void DestroyHint();
  void PlaySwipe();

  std::string waiting;
  std::string disabled;
  std::string watering;
  Ref<Object> m_transform;
  Ref<RigRenderer> m_activityPart;
  std::shared_ptr<TrackEntry> m_track;
  Ref<Collider> m_col;
  float m_timeScale = 0;
  Ref<presentation::ProgressBar> m_progressBar;
  std::string m_UIHintLocation = "Hints/UIHint";
  Template<presentation::UIHint> m_UIHintPrefab;
  Ref<presentation::UIHint> m_UIHint;
  Ref<TutorialToolHoldTool> m_tool;
  bool isCompleted = false;
};

}  // namespace tutorial
