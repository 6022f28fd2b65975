/*
 * Tells local time from the system clock or, once Simulate has been called, from a given start
 * moved on by the time that the frames have counted since.
 */
#include "engine/base/wall_clock.h"

#include <chrono>
#include <ctime>

#include "engine/base/time.h"

namespace engine {
namespace {

struct Simulation {
  DateTime start;
  double realTimeAtStart;
};

std::optional<Simulation> simulation;

}  // namespace

DateTime WallClock::Now() {
  if (simulation) return simulation->start.AddSeconds(Time::RealNow() - simulation->realTimeAtStart);
  const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // The offset is added first, so that the date's fields read as local time.
  return DateTime::FromUnixSeconds(sinceEpoch.count() + UtcOffsetSeconds());
}

int WallClock::UtcOffsetSeconds() {
  // Simulated time has no offset, so UtcNow equals Now.
  if (simulation) return 0;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

void WallClock::Simulate(DateTime now) { simulation = {now, Time::RealNow()}; }

}  // namespace engine
