#pragma once

#include "tutorial/tutorial_camera.h"

namespace engine {
class ParticleEmitter;
}

namespace presentation {
class UIHint;
}

namespace tutorial {

class TutorialActiveArea;
class TutorialCharacter;

/// One guided step of the first run. The steps wait in the order of the scene: the driver shows one at a time, and each
/// begins when its condition is met and reports when it is done.
class TutorialActivity : public Component {
 public:
  /// A record only: nothing behaves by it.
  enum class TutorialActivityState { DISABLED, INITIALIZING, WAITING, IN_PROGRESS, COMPLETED };

  static constexpr float HINT_WAIT = 3.0f;

  static void Describe(Fields<TutorialActivity>& fields);

  /// The driver listens to the current step only.
  Event<> OnCompleted;

  virtual void Initialize();
  /// Frames the step's focus.
  virtual void SetToWaiting();
  virtual void Begin();
  /// Hands over to the next step, then plays the particles.
  virtual void Complete();

  /// Only the opening scene waits to be begun by the start of the tutorial itself.
  virtual bool BeginsWithTheTutorial() const { return false; }

  TutorialActivityState State() const { return state; }
  Ref<Object> FocusTransform() const { return focusTransform; }

 protected:
  void Started() override;

  /// At the given object, else at the step's position plus the template's own.
  void PlayParticlesOneShot(const Template<ParticleEmitter>& targetPS, Ref<Object> targetPos) const;

  /// The wait that most steps share: the area's ring shows and a hand taps on the target until the creature stops
  /// inside, which calls CharacterStoppedInArea.
  void WaitInArea(TutorialActiveArea& area, Ref<Object> hintTarget);
  /// A hand under the step that taps on the target after each wait, for ever. The step's hand is made when it has
  /// none, and otherwise re-pointed.
  void ShowHint(Ref<Object> target, float wait = HINT_WAIT, int taps = 1, float timeScale = 1);
  /// Scales the hand out, and forgets it.
  void DestroyHint();
  virtual void CharacterStoppedInArea() {}
  /// Keeps the child's finger from steering while the creature walks to where the task is done. The next stop calls
  /// CharacterArrived.
  void LeadCharacterTo(Vec3 waitPosition, bool dropsTap = false);
  /// Puts the ring out and begins the task.
  virtual void CharacterArrived();
  /// The finger steers the creature again.
  static void ReleaseGround();
  Ref<TutorialCharacter> Character() const;

  Ref<Object> m_transform;
  TutorialActivityState state = TutorialActivityState::DISABLED;
  Ref<Object> focusTransform;
  TutorialCamera::TutorialCameraFOV FOV = TutorialCamera::TutorialCameraFOV::TEN;
  TutorialCamera::ZoomSpeed zoomSpeed = TutorialCamera::ZoomSpeed::SLOW;
  Template<ParticleEmitter> completeParticles;
  Ref<Object> particlesPosition;
  bool playCompleteParticles = false;
  Ref<TutorialActiveArea> m_waitingArea;
  Ref<presentation::UIHint> m_UIHint;
};

}  // namespace tutorial
