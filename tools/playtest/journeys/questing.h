#pragma once

#include "playtest/player.h"

namespace world {
class FloatyPumpQuest;
class QuestGiver;
}  // namespace world

/// Meeting the king and the sensei, and pumping up their swim rings.
namespace playtest {

/// Walks up to a giver, and returns with its next quest once the camera's tour is over.
world::FloatyPumpQuest& AcceptQuest(Player& player, world::QuestGiver& giver);
/// Walks to the pump of a quest that has been handed out.
void WalkToPump(Player& player, world::FloatyPumpQuest& quest);
/// One tap, or one push of the handle, whichever this pump takes.
void WorkPump(Player& player, world::FloatyPumpQuest& quest);
/// Does all that the scene's givers still have to offer.
void DoQuests(Player& player);

}  // namespace playtest
