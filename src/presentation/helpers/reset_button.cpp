/*
 * Resets the game data, loads the Home scene and then clears the preferences.
 */
#include "presentation/helpers/reset_button.h"

#include "core/foundation/config.h"
#include "core/saves/game_data.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

namespace presentation {

void ResetButton::ResetGame() {
  core::GameData::ResetAll();
  Scenes::Load("Home");
  Preferences::Clear();
}

void ResetButton::Enabled() {
  // Outside debug mode this leaves the object as it is.
  if (core::Config::DEBUG) Owner().SetActive(true);
}

}  // namespace presentation
