/*
 * Turns a journey's name into a function call through a fixed table, and throws PlayFailure for a
 * name that the table lacks. The entries for an island's games wait for the creature to be free,
 * then find the game in the scene and start it. The table holds plain function pointers, so an
 * entry carries no state of its own from one run to the next.
 */
#include "playtest/journeys/journeys.h"

#include <map>

#include "engine/scene/scenes.h"
#include "minigames/drag_drop/drag_drop_activity.h"
#include "minigames/jumper/jumper.h"
#include "minigames/matching/matching.h"
#include "minigames/spot/spot_correct.h"
#include "minigames/wardrobe/dress_up_activity.h"
#include "playtest/journeys/climbing.h"
#include "playtest/journeys/everything.h"
#include "playtest/journeys/gardening.h"
#include "playtest/journeys/gifts.h"
#include "playtest/journeys/leaving.h"
#include "playtest/journeys/rafting.h"
#include "playtest/journeys/rating.h"
#include "playtest/journeys/spotting.h"
#include "playtest/journeys/tutorial.h"
#include "playtest/journeys/walking.h"

namespace playtest {
namespace {

/// The first of the island's games of that kind.
template <class Game>
world::Activity& Find() {
  const Ref<Game> game = Scenes::FindComponent<Game>();
  // Fails with the type of the missing game, where the next line would dereference null.
  if (!game) throw PlayFailure(fmt::format("this island has no {}", TypeName<Game>()));
  return *game;
}

template <class Game>
void Begin(Player& player) {
  // Comes first, so that the game is looked up in the scene where the creature has come free.
  WaitUntilFree(player);
  BeginActivity(player, Find<Game>());
}

}  // namespace

void PlayJourney(Player& player, std::string_view name) {
  // The keys are views of string literals, which live as long as the program. A lambda here must
  // capture nothing, or it would not convert to the pointer type.
  static const std::map<std::string_view, void (*)(Player&)> JOURNEYS = {
      {"start", StartPlaying},
      {"home", GoHome},
      {"raft", BoardRaft},
      {"rating", RateTheGame},
      {"tutorial", [](Player& player) { PlayTheTutorial(player); }},
      {"everything", PlayEverything},
      {"bridge", Begin<minigames::DragDropActivity>},
      {"matching", Begin<minigames::Matching>},
      {"wardrobe", Begin<minigames::DressUpActivity>},
      {"spot",
       [](Player& player) {
         WaitUntilFree(player);
         BeginSpot(player, Find<minigames::SpotCorrect>());
       }},
      {"jumper",
       [](Player& player) {
         WaitUntilFree(player);
         BeginClimb(player, Find<minigames::Jumper>());
       }},
  };
  const auto journey = JOURNEYS.find(name);
  if (journey == JOURNEYS.end()) throw PlayFailure(fmt::format("there is no journey '{}'", name));
  journey->second(player);
}

void StartPlaying(Player& player) {
  player.WaitForScene(app::MENU_SCENE);
  player.WaitUntilShown("PlayButton");
  player.Tap("PlayButton");
  // Any scene but the menu will do, so this does not depend on where the button leads.
  player.WaitUntil("the menu to close", [] { return Scenes::Active().Name() != app::MENU_SCENE; });
  ClaimDailyBonus(player);
}

}  // namespace playtest
