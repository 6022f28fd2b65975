/*
 * Adds a tapping hand and a tap event to the common matchable. Begin opens the flower to taps and
 * shows the hand if its look is wrong; each tap runs the base class first, then tells the
 * listeners, then updates the hand.
 */
#include "tutorial/tutorial_matchable.h"

#include "engine/physics/collider.h"
#include "presentation/hints/ui_hint.h"
#include "presentation/rigs/rig_animation_base.h"

namespace tutorial {

using presentation::UIHint;

namespace {

constexpr float PLAYING_FPS = 60;
constexpr float RESTING_FPS = 30;

}  // namespace

void TutorialMatchable::Describe(Fields<TutorialMatchable>& fields) {
  fields.Base<Matchable>();
  fields.Optional("hintPosition", &TutorialMatchable::hintPosition);
  fields.Optional("UIHintLocation", &TutorialMatchable::m_UIHintLocation);
}

Ref<Collider> TutorialMatchable::TapCollider() const { return GetComponent<Collider>(); }

void TutorialMatchable::Begin() {
  m_transform = Owner();
  RigBase()->SetTargetFPS(PLAYING_FPS);
  // The matching switched this collider off in its Initialize, so without this line no tap would
  // arrive.
  if (const Ref<Collider> collider = TapCollider()) collider->SetEnabled(true);
  m_UIHintPrefab = Template<UIHint>::Find(m_UIHintLocation);
  if (!Correct()) {
    CreateHint();
    if (m_UIHint) m_UIHint->PlayTap(hintPosition, HINT_WAIT, UIHint::ENDLESSLY, 1, 1);
  }
  Matchable::Begin();
}

void TutorialMatchable::ClickedWrong(int index) {
  Matchable::ClickedWrong(index);
  OnTutorialMatchableClicked.Raise(*this);
  // Read after the event, because a listener may have completed the whole matching and removed the
  // hand; a right flower must not get it back.
  if (Correct()) return;
  CreateHint();
  if (m_UIHint && !m_UIHint->HintIsPlaying()) m_UIHint->PlayTap(hintPosition, HINT_WAIT, UIHint::ENDLESSLY, 1, 1);
}

void TutorialMatchable::ClickedCorrect() {
  Matchable::ClickedCorrect();
  OnTutorialMatchableClicked.Raise(*this);
  DestroyHint();
}

void TutorialMatchable::PlayCompleted() {
  Matchable::PlayCompleted();
  RigBase()->SetTargetFPS(RESTING_FPS);
  DestroyHint();
}

void TutorialMatchable::CreateHint() {
  if (m_UIHint || !m_UIHintPrefab) return;
  const Vec3 position = hintPosition ? hintPosition->Position() : Owner().Position();
  m_UIHint = m_UIHintPrefab.Instantiate({.position = position});
  m_UIHint->Initialize();
}

void TutorialMatchable::DestroyHint() {
  // Emptying the member makes a repeat harmless: the last right tap gets here from PlayCompleted
  // and again from ClickedCorrect.
  if (const Ref<UIHint> hint = std::exchange(m_UIHint, nullptr)) hint->Destroy();
}

}  // namespace tutorial
