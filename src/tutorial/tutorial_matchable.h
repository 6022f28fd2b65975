#pragma once

#include <string>

#include "minigames/matching/matchable.h"
#include "tutorial/common.h"

namespace engine {
class Collider;
}

namespace presentation {
class UIHint;
}

namespace tutorial {

/// A flower of the first run's garden: tapped, it tries its next look until it wears the right one. A hand taps over
/// it for as long as it is wrong.
class TutorialMatchable final : public minigames::Matchable {
 public:
  static constexpr float HINT_WAIT = 3.0f;

  static void Describe(Fields<TutorialMatchable>& fields);

  /// After each of its taps that counted.
  Event<TutorialMatchable&> OnTutorialMatchableClicked;

  /// Takes taps.
  void Begin() override;
  void PlayCompleted() override;
  void ClickedCorrect() override;
  void ClickedWrong(int index) override;

  /// Its own collider, which takes the taps.
  Ref<Collider> TapCollider() const;
  Ref<presentation::UIHint> Hint() const { return m_UIHint; }

 private:
  void CreateHint();
  void DestroyHint();

  Ref<Object> hintPosition;
  Ref<Object> m_transform;
  std::string m_UIHintLocation = "Hints/UIHint";
  Template<presentation::UIHint> m_UIHintPrefab;
  Ref<presentation::UIHint> m_UIHint;
};

}  // namespace tutorial
