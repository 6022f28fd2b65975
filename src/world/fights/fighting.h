#pragma once

#include "world/activities/activity.h"

namespace world {

/// An activity that is won by driving off the enemies beneath it.
class Fighting : public Activity {};

}  // namespace world
