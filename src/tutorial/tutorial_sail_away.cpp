/*
 * Ends the first run as soon as the creature enters the trigger, without waiting for it to stop.
 * The ring goes out, the fade starts, progress is saved, and Home loads when the fade finishes.
 * TakeFader and LoadHome are static so that TutorialSkip can end the run the same way.
 */
#include "tutorial/tutorial_sail_away.h"

#include "core/saves/game_data.h"
#include "core/scene_flow/black_fader.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "engine/scene/scenes.h"
#include "presentation/hud/ui.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_character.h"

namespace tutorial {

using core::BlackFader;
using core::GameData;

void TutorialSailAway::Describe(Fields<TutorialSailAway>& fields) {
  fields.Optional("blackFader", &TutorialSailAway::blackFader);
}

void TutorialSailAway::Init() {
  m_activeArea = GetComponentInChildren<TutorialActiveArea>();
  // The ring is optional: without one, the trigger still works.
  if (!m_activeArea) return;
  m_activeArea->Initialize();
  m_activeArea->Play();
}

void TutorialSailAway::TriggerEntered(Collider& other) {
  const Ref<TutorialCharacter> character = other.GetComponent<TutorialCharacter>();
  if (!character) return;
  m_character = character;
  Character_OnStopped();
}

// The parameter is a reference, so a fader taken from the HUD stays in the caller's field for
// later calls. The result can still be null, and callers stop then, since loading Home hangs on
// the fader's event.
Ref<BlackFader> TutorialSailAway::TakeFader(Ref<BlackFader>& blackFader) {
  if (!blackFader) blackFader = presentation::UI::Fader();
  return blackFader;
}

void TutorialSailAway::LoadHome() { Scenes::Load("Home", LoadMode::Single); }

void TutorialSailAway::Character_OnStopped() {
  if (m_activeArea) m_activeArea->Stop();
  core::TutorialFunnel::Track("18_BoardedShip");
  const Ref<BlackFader> fader = TakeFader(blackFader);
  if (!fader) return;
  fader->FadeToBlack(true);
  // The carried egg first: a run cut short after the flag would otherwise lose it for good, while a replay with the
  // egg already carried still ends well.
  if (m_character) m_character->SaveItemsInBag();
  GameData::SetTutorialCompleted(true);
  GameData::SaveAchievements();
  fader->OnFadeFinished.Add(LoadHome);
}

}  // namespace tutorial
