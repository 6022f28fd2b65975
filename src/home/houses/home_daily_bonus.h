#pragma once

#include "home/hatching/hatch_bot_dock.h"
#include "home/houses/home.h"

namespace home {

/// A plot of the daily-bonus area, whose robot meets the creature at whichever jetty it has come to.
class HomeDailyBonus final : public Home {
 private:
  Ref<Hatchbot9000> SpawnHatchBot9000(HatchBotDock& dock, const HatchOrder& order) override {
    return dock.SpawnHatchBotDaily(order);
  }
};

}  // namespace home
