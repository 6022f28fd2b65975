#include "playtest/journeys/rating.h"

#include "engine/scene/scenes.h"
#include "playtest/journeys/parent_gate.h"
#include "playtest/journeys/walking.h"
#include "playtest/sight.h"
#include "world/rewards/five_star_rate_script.h"
#include "world/rewards/gem.h"

namespace playtest {
namespace {

bool IsAsking() {
  const Ref<Object> panel = FindObject("RatePanel");
  return panel && panel->IsActive() && panel->LocalScale().x == 1;
}

}  // namespace

void RateTheGame(Player& player) {
  player.WaitForScene("Home");
  // The panel grows once the scene has begun, or goes at once when the reward has been paid or the store has no page.
  player.WaitUntil("the rating panel to grow or go", [] { return IsAsking() || !FindObject("RatePanel"); });
  if (!IsAsking()) return;
  WaitUntilFree(player);
  player.Tap("RatePanel");
  player.WaitUntilShown("Container/Target");
  player.WaitUntilGone("ParentControlL/Mask");
  TapDigits(player, GateDigits());
  player.WaitUntilShown("LinkNotice");
  player.Wait(static_cast<float>(world::FiveStarRateScript::REWARD_TIME) + 1);
  player.Tap("LinkNotice/Panel/OkButton");
  player.WaitUntilGone("LinkNotice");
  player.WaitUntil("the diamonds to be collected", [] { return !Scenes::FindComponent<world::Gem>(); });
}

}  // namespace playtest
