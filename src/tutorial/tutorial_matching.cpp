/*
 * Runs the flower garden as a chain of handlers. The creature stops in the area, is sent to the
 * waiting place, and its next stop there calls Begin, which opens the flowers to taps. Each
 * counted tap on a flower that started wrong then comes to Matchable_OnClicked, which completes
 * the step once all flowers are right. The ground is unwalkable from the stop in the area until
 * Complete.
 */
#include "tutorial/tutorial_matching.h"

#include <deque>

#include "core/scene_flow/tutorial_funnel.h"
#include "core/sound/sound_interface.h"
#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "presentation/hints/ui_hint.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_ground.h"
#include "tutorial/tutorial_matchable.h"
#include "tutorial/tutorial_mind_bubble.h"

namespace tutorial {

using core::SoundInterface;
using presentation::UIHint;

namespace {

constexpr Vec3 APPEAR_FX_OFFSET{0, 2, -1};
constexpr float GROW_DURATION = 0.5f;

void DisableTaps(TutorialMatchable& matchable) {
  if (const Ref<Collider> collider = matchable.TapCollider()) collider->SetEnabled(false);
}

}  // namespace

void TutorialMatching::Describe(Fields<TutorialMatching>& fields) {
  fields.Base<TutorialActivity>();
  fields.Optional("appearFX", &TutorialMatching::appearFX);
  // Required, like the bubble's prefab, because the handlers use both without a null check.
  fields.Required("waitPosition", &TutorialMatching::waitPosition);
  fields.Optional("mindBubbleParent", &TutorialMatching::mindBubbleParent);
  fields.Required("mindBubblePrefab", &TutorialMatching::mindBubblePrefab);
  fields.Optional("InProgressCameraFocus", &TutorialMatching::InProgressCameraFocus);
  fields.Optional("InProgressCameraFov", &TutorialMatching::InProgressCameraFov);
  fields.Optional("failParticles", &TutorialMatching::failParticles);
  fields.Optional("correctParticles", &TutorialMatching::correctParticles);
  fields.Optional("character", &TutorialMatching::character);
}

void TutorialMatching::Initialize() {
  TutorialActivity::Initialize();
  m_activeArea = GetComponentInChildren<TutorialActiveArea>(Search::All);
  m_ground = Scenes::FindComponent<TutorialGround>(Search::All);
  if (!character) character = Character();
  m_matchables = GetComponentsInChildren<TutorialMatchable>();
  if (!m_activeArea || !character || m_matchables.empty())
    throw std::invalid_argument("a matching needs an area and flowers under it, and a creature in the scene");
  // Kept index for index with m_matchables, since SetupMatchables looks up the size to grow to by
  // the flower's index.
  m_initialScales.clear();
  for (const Ref<TutorialMatchable>& matchable : m_matchables) {
    matchable->Initialize();
    DisableTaps(*matchable);
    // The size has to be read before the next line sets it to 0.
    m_initialScales.push_back(matchable->Owner().LocalScale());
    matchable->Owner().SetLocalScale(0);
  }
}

void TutorialMatching::SetToWaiting() {
  TutorialActivity::SetToWaiting();
  m_activeArea->Initialize();
  m_activeArea->OnCharacterStoppedInArea.Add(this, &TutorialMatching::ActiveArea_OnCharStopped);
  m_activeArea->Play();
  if (appearFX) appearFX.Instantiate({.position = Owner().Position() + APPEAR_FX_OFFSET});
  SetupMatchables();
  CreateHint();
  if (m_UIHint) m_UIHint->PlayTap(Owner(), HINT_WAIT, UIHint::ENDLESSLY, 1, 1);
}

// Makes one random flower right and hands each other one a different wrong look. With 4 flowers, 2
// wrong looks and flower 1 chosen, flowers 0 and 2 get looks 0 and 1, and flower 3 starts right
// because none is left. The looks are counted on the chosen flower alone, so the others need at
// least as many.
void TutorialMatching::SetupMatchables() {
  const int count = static_cast<int>(m_matchables.size());
  const int correct = Random::Game().Range(0, count);
  std::deque<int> looks;
  for (int look = 0; look < m_matchables[correct]->WrongCount(); ++look) looks.push_back(look);
  for (int i = 0; i < count; ++i) {
    TutorialMatchable& matchable = *m_matchables[i];
    if (i == correct) {
      matchable.SetCorrect();
    } else {
      // With more flowers than looks, the extra ones would have no wrong look to show, so they start right.
      if (looks.empty()) {
        matchable.SetCorrect();
      } else {
        matchable.SetWrong(looks.front());
        looks.pop_front();
        // Only flowers that start wrong are listened to; Begin closes the right ones to taps.
        matchable.OnTutorialMatchableClicked.Add(this, &TutorialMatching::Matchable_OnClicked);
      }
    }
    Tween::Scale(matchable.Owner(), m_initialScales[i], GROW_DURATION);
    matchable.SetToWaiting();
  }
}

void TutorialMatching::ActiveArea_OnCharStopped() {
  // Taken off at the first stop, so the walk to the waiting place is ordered only once.
  m_activeArea->OnCharacterStoppedInArea.Remove(this, &TutorialMatching::ActiveArea_OnCharStopped);
  // From here the script steers the creature, so a press on the ground must not send it elsewhere.
  if (m_ground) m_ground->SetWalkable(false);
  m_activeArea->Stop();
  character->GoTo(waitPosition->Position());
  character->OnCharacterStopped.Add(this, &TutorialMatching::OnCharacterInPosition);
}

void TutorialMatching::OnCharacterInPosition() {
  // The creature's stops after this one must not begin the matching again or add a second bubble.
  character->OnCharacterStopped.Remove(this, &TutorialMatching::OnCharacterInPosition);
  Begin();
  const Ref<Object> parent = mindBubbleParent ? mindBubbleParent : Ref<Object>(Owner());
  m_mindBubble = mindBubblePrefab.Instantiate({.parent = parent, .position = parent->Position()});
  m_mindBubble->Initialize();
  m_mindBubble->SetFaceHint();
  m_mindBubble->Show(TutorialMindBubble::NEVER);
}

void TutorialMatching::Begin() {
  TutorialActivity::Begin();
  if (const Ref<TutorialCamera> camera = TutorialCamera::Instance())
    camera->Focus(InProgressCameraFocus, InProgressCameraFov, TutorialCamera::ZoomSpeed::MEDIUM);
  // The hand over the whole garden goes before the flowers begin, since each wrong flower then
  // shows its own.
  DestroyHint();
  for (const Ref<TutorialMatchable>& matchable : m_matchables) {
    matchable->Begin();
    // Has to follow the flower's Begin, which switches its collider on. A right flower is closed
    // so that a tap cannot turn it wrong again.
    if (matchable->Correct()) matchable->DisableClicking();
  }
}

void TutorialMatching::Matchable_OnClicked(TutorialMatchable& clicked) {
  // Every flower is checked, not just the tapped one: with two wrong at the start, putting the
  // first right only plays its particles and closes it, and the second completes the step.
  const bool allRight =
      std::ranges::all_of(m_matchables, [](const Ref<TutorialMatchable>& matchable) { return matchable->Correct(); });
  if (allRight) {
    for (const Ref<TutorialMatchable>& matchable : m_matchables) {
      matchable->PlayCompleted();
      matchable->OnTutorialMatchableClicked.Remove(this, &TutorialMatching::Matchable_OnClicked);
      PlayParticlesOneShot(completeParticles, matchable->CorrectClickParticlesPosition());
    }
    Complete();
  } else if (clicked.Correct()) {
    PlayParticlesOneShot(correctParticles, clicked.CorrectClickParticlesPosition());
    clicked.DisableClicking();
  }
}

void TutorialMatching::PlayFailParticles(minigames::Matchable& matchable) const {
  PlayParticlesOneShot(failParticles, matchable.FailedClickParticlesPosition());
}

void TutorialMatching::Complete() {
  TutorialActivity::Complete();
  core::TutorialFunnel::Track("9_FlowersMatched");
  SoundInterface::PlaySoundOneShot(core::ActivitySounds::MatchingFlowerComplete, Owner());
  for (const Ref<TutorialMatchable>& matchable : m_matchables) DisableTaps(*matchable);
  // Gives back the walking that was taken away when the creature stopped in the area.
  if (m_ground) m_ground->SetWalkable(true);
  if (m_mindBubble) m_mindBubble->Hide(true);
}

void TutorialMatching::CreateHint() {
  if (m_UIHint) return;
  // Without the template there is no hint and m_UIHint stays empty, which SetToWaiting and
  // DestroyHint both check for.
  if (const auto hint = Template<UIHint>::Find(UIHint::TEMPLATE)) {
    m_UIHint = hint.Instantiate({.parent = Owner(), .position = Owner().Position()});
    m_UIHint->Initialize();
  }
}

void TutorialMatching::DestroyHint() {
  if (const Ref<UIHint> hint = std::exchange(m_UIHint, nullptr)) hint->Destroy();
}

}  // namespace tutorial
