#pragma once

#include "minigames/common.h"
#include "world/activities/activity.h"

namespace minigames {

/// An activity that is played in a scene of its own.
class Minigame : public world::Activity {};

}  // namespace minigames
