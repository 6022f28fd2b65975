#pragma once

#include <vector>

#include "tutorial/tutorial_activity.h"

namespace minigames {
class Matchable;
}

namespace tutorial {

class TutorialGround;
class TutorialMatchable;
class TutorialMindBubble;

/// The flowers: in a row, one already happy and the others not. The creature stands by them, thinking of a happy
/// face, and the child taps each unhappy flower until it is happy too.
class TutorialMatching final : public TutorialActivity {
 public:
  static void Describe(Fields<TutorialMatching>& fields);

  void Initialize() override;
  void SetToWaiting() override;
  void Begin() override;
  void Complete() override;

  /// One flower right, chosen at random, and each of the others with its own wrong look.
  void SetupMatchables();
  /// Wrong-tap sparks at the flower.
  void PlayFailParticles(minigames::Matchable& matchable) const;

  const std::vector<Ref<TutorialMatchable>>& Matchables() const { return m_matchables; }
  Ref<TutorialActiveArea> Area() const { return m_activeArea; }
  Ref<TutorialMindBubble> MindBubble() const { return m_mindBubble; }

 private:
  void ActiveArea_OnCharStopped();
  void OnCharacterInPosition();
  void Matchable_OnClicked(TutorialMatchable& clicked);
  void CreateHint();
  void DestroyHint();

  Template<> appearFX;
  Ref<Object> waitPosition;
  Ref<Object> mindBubbleParent;
  Template<TutorialMindBubble> mindBubblePrefab;
  Ref<TutorialMindBubble> m_mindBubble;
  Ref<Object> InProgressCameraFocus;
  TutorialCamera::TutorialCameraFOV InProgressCameraFov = TutorialCamera::TutorialCameraFOV::TEN;
  Template<ParticleEmitter> failParticles;
  Template<ParticleEmitter> correctParticles;
  Ref<TutorialActiveArea> m_activeArea;
  std::vector<Ref<TutorialMatchable>> m_matchables;
  std::vector<Vec3> m_initialScales;
  Ref<TutorialCharacter> character;
  Ref<TutorialGround> m_ground;
};

}  // namespace tutorial
