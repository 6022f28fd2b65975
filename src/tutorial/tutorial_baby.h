#pragma once

#include <string>

#include "engine/input/pointer_handlers.h"
#include "tutorial/tutorial_camera.h"

namespace home {
class BabyWuffetAnimations;
}

namespace presentation {
class UIHint;
}

namespace tutorial {

class TutorialBottle;
class TutorialMindBubble;

/// The baby that hatches in the first run. It is happy in its bed, gets hungry, drinks the bottle that the child
/// brings it and, tapped, grows into the creature.
class TutorialBaby final : public Component, public ClickHandler {
 public:
  enum class TutorialBabyState { APPEARING, BORN, HUNGRY, FEEDING, GROWING, GROWN };

  /// The bottle feeds when let go closer than this to the baby.
  static constexpr float ERR = 3.0f;
  static constexpr float HINT_WAIT = 3.0f;

  static void Describe(Fields<TutorialBaby>& fields);

  /// The baby is gone and the creature stands in its place.
  Event<> OnCharacterSpawned;

  void Initialize();
  /// The birth.
  void Activate();

  TutorialBabyState State() const { return m_state; }
  Ref<TutorialBottle> Bottle() const { return m_bottle; }
  Ref<TutorialMindBubble> MindBubble() const { return mindBubble; }
  Ref<presentation::UIHint> Hint() const { return m_UIHint; }

 private:
  void Update() override;
  void Clicked(const Pointer& pointer) override;

  void FinishAppearing();
  void SetToHungry();
  void SpawnBottle();
  void OnBottleTouched();
  void OnBottleReleased(Vec3 worldPosition);
  void SetToFeeding();
  void SetToGrowing();
  void SetGrown();
  void CreateHint();
  void DestroyHint();
  void PlaySwipeHint();

  Template<TutorialMindBubble> mindBubblePrefab;
  Ref<Object> mindBubbleParent;
  Ref<Object> hungryCamFocus;
  TutorialCamera::TutorialCameraFOV hungryCamFOV = TutorialCamera::TutorialCameraFOV::FIVE;
  Template<TutorialBottle> bottlePrefab;
  Ref<Object> bottleParent;
  Template<> bottleSpawnFX;
  Template<> characterSpawnFX;
  Ref<Object> spawnHint;
  Ref<TutorialBottle> m_bottle;
  Ref<TutorialMindBubble> mindBubble;
  Ref<home::BabyWuffetAnimations> m_babyAnimations;
  float m_timer = 0;
  float m_bornDuration = 3;
  float m_durationToBottle = 2;
  std::string m_UIHintLocation = "Hints/UIHint";
  Template<presentation::UIHint> m_UIHintPrefab;
  Ref<presentation::UIHint> m_UIHint;
  TutorialBabyState m_state = TutorialBabyState::APPEARING;
};

}  // namespace tutorial
