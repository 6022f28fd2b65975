#include "playtest/journeys/journeys.h"

#include <map>

#include "engine/scene/scenes.h"
#include "playtest/journeys/everything.h"
#include "playtest/journeys/gifts.h"
#include "playtest/journeys/leaving.h"
#include "playtest/journeys/rafting.h"
#include "playtest/journeys/tutorial.h"

namespace playtest {

void PlayJourney(Player& player, std::string_view name) {
  static const std::map<std::string_view, void (*)(Player&)> JOURNEYS = {
      {"start", StartPlaying},
      {"home", GoHome},
      {"raft", BoardRaft},
      {"tutorial", [](Player& player) { PlayTheTutorial(player); }},
      {"everything", PlayEverything},
  };
  const auto journey = JOURNEYS.find(name);
  if (journey == JOURNEYS.end()) throw PlayFailure(fmt::format("there is no journey '{}'", name));
  journey->second(player);
}

void StartPlaying(Player& player) {
  player.WaitForScene(app::MENU_SCENE);
  player.WaitUntilShown("PlayButton");
  player.Tap("PlayButton");
  player.WaitUntil("the menu to close", [] { return Scenes::Active().Name() != app::MENU_SCENE; });
  ClaimDailyBonus(player);
}

}  // namespace playtest
