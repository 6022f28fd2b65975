#include "engine/storage/damaged_file.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/base/wall_clock.h"
#include "engine/storage/file.h"
#include "engine/storage/safe_file.h"

namespace engine {

namespace {

std::filesystem::path Beside(const std::filesystem::path& path, std::string_view suffix) {
  return std::filesystem::path(path).concat(suffix);
}

/// The damaged files kept of a file, oldest first. The names tell the game's clock, which may be set back, so the
/// order is the disk's.
std::vector<std::filesystem::path> DamagedKept(const std::filesystem::path& path) {
  const std::string prefix = Beside(path, DamagedFile::SUFFIX).filename().string();
  std::vector<std::pair<int64_t, std::filesystem::path>> kept;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
    if (entry.path().filename().string().starts_with(prefix)) kept.emplace_back(ChangedAt(entry.path()), entry.path());
  }
  std::ranges::sort(kept);
  std::vector<std::filesystem::path> paths;
  for (auto& entry : kept) paths.push_back(std::move(entry.second));
  return paths;
}

}  // namespace

std::optional<std::filesystem::path> DamagedFile::KeepAside(const std::filesystem::path& path,
                                                            const std::optional<std::string>& bytes) {
  std::vector<std::filesystem::path> kept = DamagedKept(path);
  if (bytes) {
    for (const std::filesystem::path& earlier : kept) {
      if (SafeFile::Read(earlier) == bytes) return earlier;
    }
  }
  const DateTime::Calendar now = WallClock::Now().ToCalendar();
  const std::string stamp = fmt::format("{}{:04}{:02}{:02}-{:02}{:02}{:02}", SUFFIX, now.year, now.month, now.day,
                                        now.hour, now.minute, now.second);
  std::filesystem::path aside = Beside(path, stamp);
  for (int again = 1; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++again) {
    aside = Beside(path, fmt::format("{}-{}", stamp, again));
  }
  std::error_code error;
  if (bytes) {
    if (!SafeFile::Write(aside, *bytes)) return std::nullopt;
  } else {
    // A hard link to a link or a FIFO is one to the link or the FIFO, never to what it leads to. Either keeps the time
    // that it had, which would make it the oldest kept, the first to make room.
    std::filesystem::create_hard_link(path, aside, error);
    if (error) std::filesystem::rename(path, aside, error);
    if (error) return std::nullopt;
    MarkChanged(aside);
  }
  kept.push_back(aside);
  for (size_t extra = kept.size() - std::min<size_t>(kept.size(), MAX_KEPT); extra > 0; --extra) {
    std::filesystem::remove(kept.front(), error);
    kept.erase(kept.begin());
  }
  return aside;
}

}  // namespace engine
