#pragma once

#include <string>

#include "engine/input/pointer_handlers.h"
#include "tutorial/common.h"

namespace presentation {
class UIHint;
}

namespace world {
class EggAnimations;
}

namespace tutorial {

/// The egg that opens the first run: it hops in place with a hand tapping on it, cracks a little more at each tap that
/// counts, and hatches at the last.
class TutorialEgg final : public Component, public ClickHandler {
 public:
  static constexpr float HINT_WAIT = 3.0f;

  static void Describe(Fields<TutorialEgg>& fields);

  Event<> OnHatched;

  void Initialize();

  int Cracks() const { return m_crack; }
  Ref<presentation::UIHint> Hint() const { return m_UIHint; }

 private:
  void Update() override;
  void Clicked(const Pointer& pointer) override;

  Template<> crackFXPrefab;
  Template<> hatchFXPrefab;
  Ref<Object> m_hintTarget;
  Ref<Object> eggHatchCamFocus;
  Ref<world::EggAnimations> m_eggAnimations;
  float m_timer = 0;
  float m_cooldownDuration = 0.5f;
  int m_crack = 0;
  int m_maxCracks = 4;
  float jumpInterval = 0;
  float currentTime = 0;
  std::string m_UIHintLocation = "Hints/UIHint";
  Template<presentation::UIHint> m_UIHintPrefab;
  Ref<presentation::UIHint> m_UIHint;
};

}  // namespace tutorial
