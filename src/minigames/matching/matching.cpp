/*
 * Runs a matching game over the creatures found beneath it, which is won once all of them are
 * right at the same moment. SetToWaiting subscribes to their events and deals out looks for the
 * current mode, Begin opens play, and each accepted tap comes back through OnClicked to
 * MatchableClicked, which checks for the win. In easy mode a creature that is tapped right is
 * locked, so that it keeps that look. The game's own collider is switched off in Begin.
 */
#include "minigames/matching/matching.h"

#include "core/sound/sound_interface.h"
#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "minigames/matching/matchable.h"

namespace minigames {
namespace {

using core::SoundInterface;

const Object& PlaceOf(const Matchable& matchable, const Ref<Object>& place) {
  return place ? *place : matchable.Owner();
}

}  // namespace

void Matching::Describe(Fields<Matching>& fields) {
  fields.Base<world::QuitableActivity>();
  fields.Optional("correctClickParticles", &Matching::m_correctClickParticles);
  fields.Optional("failedClickParticles", &Matching::m_failedClickParticles);
  fields.Optional("winSound", &Matching::m_winSound);
  fields.Optional("currentMode", &Matching::currentMode);
}

void Matching::Initialize() {
  QuitableActivity::Initialize();
  m_col = GetComponent<Collider>();
  SetColliderEnabled(false);
  m_matchables = GetComponentsInChildren<Matchable>();
  // The looks must be read here, as SetToWaiting deals them out by WrongCount().
  for (const auto& matchable : m_matchables) matchable->Initialize();
}

void Matching::SetToWaiting() {
  Activity::SetToWaiting();
  if (m_matchables.empty()) return;
  // Each preparation replaces the handlers of the one before, so that however often the game is left and offered
  // again, a creature tells of each tap once and a win pays once.
  for (const auto& matchable : m_matchables) {
    matchable->OnClicked.RemoveAll(this);
    matchable->OnFail.RemoveAll(this);
  }
  if (currentMode == MatchingMode::EASY) {
    PrepareEasy();
  } else {
    PrepareRegular();
  }
}

// Deals the wrong looks in turn to all but one creature picked at random. With five creatures,
// three wrong looks each and the third creature right, the others get 0, 1, 2 and 0, so looks
// repeat only when they run out.
void Matching::PrepareRegular() {
  const int correct = Random::Game().Range(0, static_cast<int>(m_matchables.size()));
  int look = 0;
  for (int i = 0; i < static_cast<int>(m_matchables.size()); ++i) {
    if (i == correct) continue;
    Matchable& matchable = *m_matchables[i];
    if (look == matchable.WrongCount()) look = 0;
    matchable.SetWrong(look++);
  }
  for (const auto& matchable : m_matchables) {
    matchable->OnClicked.Add(this, &Matching::MatchableClicked);
    matchable->OnFail.Add(this, &Matching::PlayFailParticles);
  }
  m_matchables[correct]->SetCorrect();
  SetColliderEnabled(true);
  for (const auto& matchable : m_matchables) matchable->SetToWaiting();
}

void Matching::PrepareEasy() {
  const int count = static_cast<int>(m_matchables.size());
  const int correct = Random::Game().Range(0, count);
  // The right creature's count stands for all of them. Four creatures with three wrong looks get
  // 0, 1 and 2 through pooled; with any other number, each look is drawn at random and may repeat.
  const int wrongCount = m_matchables[correct]->WrongCount();
  // With one creature for each wrong look, each look is worn once.
  const bool isOneOfEach = count == wrongCount + 1;
  int pooled = 0;
  m_matchables[correct]->SetCorrect();
  for (int i = 0; i < count; ++i) {
    Matchable& matchable = *m_matchables[i];
    // The creature that starts right is locked at the beginning, but a reset may turn it wrong again.
    matchable.OnClicked.Add(this, &Matching::MatchableClickedEasy);
    if (i == correct) continue;
    matchable.SetWrong(isOneOfEach ? pooled++ : Random::Game().Range(0, wrongCount));
  }
  for (const auto& matchable : m_matchables) matchable->SetToWaiting();
}

void Matching::Begin() {
  QuitableActivity::Begin();
  SetColliderEnabled(false);
  for (const auto& matchable : m_matchables) {
    matchable->Begin();
    if (currentMode == MatchingMode::EASY && matchable->Correct()) matchable->DisableClicking();
  }
}

void Matching::Reset() {
  if (IsActivityCompleted()) return;
  QuitableActivity::Reset();
  SetColliderEnabled(true);
  if (m_matchables.empty()) return;
  // Comes before the resets because Matchable::Reset covers the look with the inactive one, and
  // Reactivate later chooses the new look by Correct(). Creatures that were right already stay
  // right.
  Random::Game().Pick(m_matchables)->SetCorrect();
  for (const auto& matchable : m_matchables) matchable->Reset();
}

void Matching::SpawnParticles() {
  for (const auto& matchable : m_matchables) {
    PlayParticlesAt(PlaceOf(*matchable, matchable->CorrectClickParticlesPosition()), m_completeParticles);
  }
}

void Matching::PlayParticlesAt(const Object& target, const Template<ParticleEmitter>& effect) {
  ParticleEmitter::PlayOnce(effect, {.position = target.Position()});
}

void Matching::PlayFailParticles(Matchable& target) {
  SoundInterface::PlaySoundOneShot(core::ActivitySounds::MatchingFail, target.Owner());
  PlayParticlesAt(PlaceOf(target, target.FailedClickParticlesPosition()), m_failedClickParticles);
}

bool Matching::AreAllCorrect() const {
  for (const auto& matchable : m_matchables) {
    if (!matchable->Correct()) return false;
  }
  return true;
}

void Matching::MatchableClickedEasy(Matchable& matchable) {
  if (matchable.Correct()) matchable.DisableClicking();
  MatchableClicked(matchable);
}

void Matching::MatchableClicked(Matchable& matchable) {
  // No place set means no effect here, whereas the failure and completion effects fall back on the
  // creature's own position.
  if (matchable.Correct() && matchable.CorrectClickParticlesPosition()) {
    PlayParticlesAt(*matchable.CorrectClickParticlesPosition(), m_correctClickParticles);
  }
  // The effect above plays in any state, but a win counts only while the activity is in progress.
  if (!IsActivityInProgress() || !AreAllCorrect()) return;
  for (const auto& each : m_matchables) {
    each->PlayCompleted();
    // With the handlers gone, no later tap can complete the game a second time.
    each->OnClicked.RemoveAll(this);
  }
  SoundInterface::PlaySoundOneShot(m_winSound, Owner());
  QuitableActivity::Complete();
}

void Matching::SetColliderEnabled(bool isEnabled) const {
  if (m_col) m_col->SetEnabled(isEnabled);
}

}  // namespace minigames
