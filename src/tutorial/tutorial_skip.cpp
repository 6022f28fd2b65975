/*
 * Ends the first run on demand and steps the game's speed. Skip saves the egg, then follows the
 * same fade, completed flag and load of Home as TutorialSailAway, through that class's static
 * helpers.
 */
#include "tutorial/tutorial_skip.h"

#include <fmt/format.h>

#include "core/saves/game_data.h"
#include "core/scene_flow/black_fader.h"
#include "engine/ui/label.h"
#include "tutorial/tutorial_sail_away.h"
#include "world/bag/items_bag.h"
#include "world/bag/portable_item.h"

namespace tutorial {

using core::GameData;

void TutorialSkip::Describe(Fields<TutorialSkip>& fields) {
  fields.Optional("blackFader", &TutorialSkip::blackFader);
  fields.Optional("itemsBag", &TutorialSkip::itemsBag);
  fields.Optional("egg", &TutorialSkip::egg);
  fields.Optional("timeScaleText", &TutorialSkip::timeScaleText);
}

void TutorialSkip::Skip() {
  // Once the run is marked done, no egg is added, so skipping again does not bring a second one.
  if (!GameData::IsTutorialCompleted() && itemsBag && egg) {
    itemsBag->AddItem(*egg, {});
    // Saved before the run is marked done, or the egg would never reach home.
    itemsBag->SaveItems();
  }
  const Ref<core::BlackFader> fader = TutorialSailAway::TakeFader(blackFader);
  if (!fader) return;
  fader->FadeToBlack(true);
  GameData::SetTutorialCompleted(true);
  GameData::SaveAchievements();
  fader->OnFadeFinished.Add(TutorialSailAway::LoadHome);
}

void TutorialSkip::IncrementTimeScale() {
  const float scale = Time::Scale();
  // Whole steps from 1 upwards and tenths below: 1 goes to 2, while 0.5 goes to 0.6.
  Time::SetScale(scale >= 1 ? scale + 1 : scale + 0.1f);
  ShowTimeScale();
}

void TutorialSkip::DecrementTimeScale() {
  const float scale = Time::Scale();
  // Here 1 belongs to the tenths, so slowing down from normal speed gives 0.9 and not 0; 3 goes to
  // 2.
  Time::SetScale(scale <= 1 ? scale - 0.1f : scale - 1);
  ShowTimeScale();
}

void TutorialSkip::ShowTimeScale() {
  if (timeScaleText) timeScaleText->text = fmt::format("{}{:.1f}", TIME_SCALE_TEXT_BASE, Time::Scale());
}

}  // namespace tutorial
