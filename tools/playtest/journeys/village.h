#pragma once

#include <string>

#include "playtest/player.h"

namespace home {
class Hatchbot9000;
class Home;
}  // namespace home

/// Building and hatching on the home island. A plot goes by its resident's skin.
namespace playtest {

home::Home& PlotOf(const std::string& skin);
/// None while no robot has that egg.
Ref<home::Hatchbot9000> RobotOf(const std::string& skin);

/// To the front of the house, where its price shows, and waits for the camera.
void WalkToPlot(Player& player, const std::string& skin);
/// Watches videos for the diamonds that it lacks, and returns when the house stands.
void BuyHouse(Player& player, const std::string& skin);
/// Goes to the robot, lets the clock run out, and taps until the baby is there. The creature stays locked until the
/// baby has been fed and tapped.
void HatchEgg(Player& player, const std::string& skin);

}  // namespace playtest
