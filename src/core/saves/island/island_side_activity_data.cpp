/*
 * Maps a side activity's cycle to JSON, and gives each newly created one a random start in the
 * past.
 */
#include "core/saves/island/island_side_activity_data.h"

#include "engine/base/random.h"
#include "engine/base/wall_clock.h"

namespace core {

void IslandSideActivityData::Describe(Fields<IslandSideActivityData>& fields) {
  fields.Optional("activityName", &IslandSideActivityData::activityName);
  fields.Optional("duration", &IslandSideActivityData::duration);
  fields.Optional("timestamp", &IslandSideActivityData::timestamp);
  fields.Optional("completedThisVisit", &IslandSideActivityData::completedThisVisit);
}

IslandSideActivityData::IslandSideActivityData(std::string name, float cycleSeconds)
    : activityName(std::move(name)), duration(cycleSeconds) {
  static Random random = Random::ForRun("side activities");
  // With a duration of 600 and a draw of -150, the cycle began 150 seconds ago and has 450 left.
  timestamp = WallClock::Now().AddSeconds(random.Range(-duration, 0.0f)).ToString();
}

}  // namespace core
