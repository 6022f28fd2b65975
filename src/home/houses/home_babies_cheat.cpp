/*
 * Has the island data add babies and confirms it on the text beneath.
 */
#include "home/houses/home_babies_cheat.h"

#include "core/saves/game_data.h"
#include "engine/render/text_block.h"

namespace home {

void HomeBabiesCheat::AddBabies() {
  core::GameData::GetHomeIslandData().AddBabies();
  GetComponentInChildren<TextBlock>()->text = "Added!";
}

}  // namespace home
