#include "commonui/promote/g.h"

#include <filesystem>

#include "commonui/promote/c.h"
#include "engine/base/wall_clock.h"

namespace commonui {

bool G::IsCacheValid(const std::string& path) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  if (error || !std::filesystem::is_regular_file(path, error)) return false;
  // The file's time is on the system's clock; the age is taken on the game's, which a scripted run simulates.
  const auto writtenUtc = std::chrono::file_clock::to_sys(written);
  const double writtenSeconds = std::chrono::duration<double>(writtenUtc.time_since_epoch()).count();
  const double ageSeconds = WallClock::UtcNow().UnixSeconds() - writtenSeconds;
  return ageSeconds <= C::CACHE_DATA_HOURS * 3600.0;
}

}  // namespace commonui
