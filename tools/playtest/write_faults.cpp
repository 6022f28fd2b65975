#include "playtest/write_faults.h"

#include <csignal>
#include <cstdio>

#include <fmt/format.h>

#include "engine/base/wall_clock.h"
#include "engine/storage/safe_file.h"

namespace playtest {

void WriteFaults::Inject(const std::filesystem::path& dataFolder) const {
  if (!IsActive()) return;
  // As the game names it. Writes elsewhere, as of the copy that a census reads, are none of the game's saves.
  const std::filesystem::path folder = (std::filesystem::absolute(dataFolder) / "").lexically_normal().parent_path();
  engine::SafeFile::Watch([faults = *this, dataFolder, folder, count = 0, blocked = std::filesystem::path()](
                              const std::filesystem::path& file, engine::SafeFile::Step step) mutable {
    const std::filesystem::path inside = file.lexically_normal().lexically_relative(folder);
    if (step != engine::SafeFile::Step::Opened || inside.empty() || *inside.begin() == "..") return;
    ++count;
    if (faults.isLogged)
      fmt::print("write {}: {} {}\n", count, file.filename().string(), engine::WallClock::Now().ToString());
    if (!faults.keepFolder.empty()) {
      // The write's pending file is opened already, empty, as a kill now would leave it.
      const auto copy = faults.keepFolder / std::to_string(count);
      std::filesystem::create_directories(copy);
      std::filesystem::copy(
          dataFolder, copy,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    if (count == faults.killBefore) {
      std::fflush(stdout);
      std::raise(SIGKILL);
    }
    if (count == faults.failOnce || (faults.failFrom > 0 && count >= faults.failFrom)) {
      throw std::runtime_error(fmt::format("write {} was made to fail", count));
    }
    if (count == faults.blockFrom) blocked = file;
    if (!blocked.empty() && file == blocked) {
      throw std::runtime_error(fmt::format("write {} was made to fail, as every write of that file now", count));
    }
  });
}

}  // namespace playtest
