/*
 * Leads the creature to a ring and then lets the rocks be destroyed. SetToWaiting waits at the
 * ring, a stop there sends the creature to the ring's position, and Begin starts the rocks, whose
 * OnDestroyed runs Complete. The debris is hidden from Initialize until Complete.
 */
#include "tutorial/tutorial_rocks.h"

#include "core/scene_flow/tutorial_funnel.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_debris_rocks.h"
#include "tutorial/tutorial_destructible_rocks.h"

namespace tutorial {

void TutorialRocks::Initialize() {
  TutorialActivity::Initialize();
  m_rocks = GetComponentInChildren<TutorialDestructibleRocks>();
  m_debris = GetComponentInChildren<TutorialDebrisRocks>(Search::All);
  m_activeArea = GetComponentInChildren<TutorialActiveArea>();
  const Ref<TutorialCharacter> character = Character();
  // The debris is left out of this check because it is optional, and each use of it is guarded;
  // the others are used unchecked from here on.
  if (!m_rocks || !m_activeArea || !character) {
    throw std::invalid_argument("the rocks' step needs rocks and a ring under it, and a creature");
  }
  m_rocks->Initialize(*character);
  if (m_debris) m_debris->Owner().SetActive(false);
  m_activeArea->Initialize();
}

void TutorialRocks::SetToWaiting() {
  TutorialActivity::SetToWaiting();
  WaitInArea(*m_activeArea, m_activeArea->Owner());
}

void TutorialRocks::CharacterStoppedInArea() { LeadCharacterTo(m_activeArea->Position(), true); }

void TutorialRocks::Begin() {
  TutorialActivity::Begin();
  m_rocks->Begin();
  m_rocks->OnDestroyed.Add(this, &TutorialRocks::Complete);
  ShowHint(Owner(), BLAST_HINT_WAIT);
}

void TutorialRocks::Complete() {
  // Unsubscribed first, so one destruction completes the step once.
  m_rocks->OnDestroyed.Remove(this, &TutorialRocks::Complete);
  TutorialActivity::Complete();
  ReleaseGround();
  if (m_debris) m_debris->Owner().SetActive(true);
  core::TutorialFunnel::Track("14_TutorialRocksDestroyed");
  DestroyHint();
}

}  // namespace tutorial
