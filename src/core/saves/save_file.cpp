#include "core/saves/save_file.h"

#include <string>

#include "engine/base/log.h"
#include "engine/base/wall_clock.h"
#include "engine/storage/file.h"
#include "engine/storage/journal.h"
#include "engine/storage/json_mapping.h"
#include "engine/storage/safe_file.h"

namespace core {

namespace {

/// A null reads as if it were not there, so that no nested record is ever absent after a load.
Json WithoutNulls(const Json& json) {
  if (json.IsArray()) {
    Json::Array items;
    for (const Json& item : json.Items()) {
      if (!item.IsNull()) items.push_back(WithoutNulls(item));
    }
    return items;
  }
  if (json.IsObject()) {
    Json::Object members;
    for (const auto& [key, value] : json.Members()) {
      if (!value.IsNull()) members.emplace_back(key, WithoutNulls(value));
    }
    return members;
  }
  return json;
}

std::filesystem::path Beside(const std::filesystem::path& path, std::string_view suffix) {
  return std::filesystem::path(path).concat(suffix);
}

/// The damaged files kept of a record, oldest first. The names tell the game's clock, which may be set back, so the
/// order is the disk's.
std::vector<std::filesystem::path> DamagedKept(const std::filesystem::path& path) {
  const std::string prefix = Beside(path, SaveFile::DAMAGED_SUFFIX).filename().string();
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

/// Keeps what lies at the path under a dated name, unless the same bytes are kept already, and gives that name. What is
/// not a regular file is linked there itself, since its bytes cannot be read.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               const std::optional<std::string>& bytes) {
  std::vector<std::filesystem::path> kept = DamagedKept(path);
  if (bytes) {
    for (const std::filesystem::path& earlier : kept) {
      if (SafeFile::Read(earlier) == bytes) return earlier;
    }
  }
  const DateTime::Calendar now = WallClock::Now().ToCalendar();
  const std::string stamp = fmt::format("{}{:04}{:02}{:02}-{:02}{:02}{:02}", SaveFile::DAMAGED_SUFFIX, now.year,
                                        now.month, now.day, now.hour, now.minute, now.second);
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
  for (size_t extra = kept.size() - std::min<size_t>(kept.size(), SaveFile::MAX_DAMAGED_KEPT); extra > 0; --extra) {
    std::filesystem::remove(kept.front(), error);
    kept.erase(kept.begin());
  }
  return aside;
}

/// Keeps what lies at the path aside. Where that cannot be done, the record's saves wait, as a failed write does, and
/// try again to keep it aside before each write.
std::optional<std::filesystem::path> KeepAsideOrHold(const std::filesystem::path& path,
                                                     const std::optional<std::string>& bytes) {
  std::optional<std::filesystem::path> aside = KeepAside(path, bytes);
  if (!aside) Journal::HoldUntil(path, [path, bytes] { return KeepAside(path, bytes).has_value(); });
  return aside;
}

}  // namespace

void SaveFile::Write(const std::filesystem::path& path, const Type& type, const void* record) {
  WriteBytes(path, MapToJson(type, record, JsonAbsence::Zeros).ToText());
}

bool SaveFile::WriteBytes(const std::filesystem::path& path, std::string bytes) {
  return Journal::Write(path, std::move(bytes));
}

bool SaveFile::Read(const std::filesystem::path& path, const Type& type, void* record) {
  const std::optional<std::string> text = SafeFile::Read(path);
  return text && Map(*text, type, record) != Reading::Damaged;
}

SaveFile::Reading SaveFile::Map(const std::string& bytes, const Type& type, void* record) {
  try {
    int mended = 0;
    MapFromJson(type, record, WithoutNulls(Json::Parse(bytes)), &mended);
    return mended == 0 ? Reading::Well : Reading::Mended;
  } catch (const FormatError&) {
    return Reading::Damaged;
  }
}

bool SaveFile::ReadKept(const std::filesystem::path& path, const Reader& reader) {
  // What lies on disk is judged before the journal is asked for the file: the bytes that it holds from a step that a
  // kill cut short are written over the file once it is read, and the file may be a damaged one that the run before
  // could not keep aside.
  const std::optional<std::string> onDisk = SafeFile::ReadOnDisk(path);
  std::error_code error;
  const bool isThere = std::filesystem::exists(std::filesystem::symlink_status(path, error));
  const Reading diskReading = onDisk ? reader(*onDisk) : Reading::Damaged;
  std::optional<std::filesystem::path> aside;
  const bool isDiskDamaged = isThere && diskReading != Reading::Well;
  if (isDiskDamaged) aside = KeepAsideOrHold(path, onDisk);
  // The bytes may come from the journal, for a file that could not be written.
  const std::optional<std::string> bytes = SafeFile::Read(path);
  if (!bytes && !isThere) return false;
  const Reading reading = bytes == onDisk ? diskReading : bytes ? reader(*bytes) : Reading::Damaged;
  const std::filesystem::path good = Beside(path, GOOD_SUFFIX);
  if (reading == Reading::Well) {
    if (isDiskDamaged && bytes != onDisk) {
      Log::Warning("{} did not read well, and the journal's bytes take its place once it is {}",
                   path.filename().string(), aside ? fmt::format("kept as {}", aside->filename().string()) : "kept");
    }
    SafeFile::Write(good, *bytes);
    return true;
  }
  // The journal's bytes that do not read either are kept too, unless the damaged file must be kept first.
  if (bytes != onDisk && (aside || !isDiskDamaged)) aside = KeepAsideOrHold(path, bytes);
  const std::string where =
      aside ? fmt::format("kept as {}", aside->filename().string()) : "could not be kept, and is not written over";
  if (const std::optional<std::string> goodBytes = SafeFile::Read(good);
      goodBytes && reader(*goodBytes) == Reading::Well) {
    Log::Warning("{} did not read well ({}); its last good copy takes its place", path.filename().string(), where);
    if (bytes != onDisk) {
      // What the journal holds for the file did not read either: the good copy takes its place there too.
      WriteBytes(path, *goodBytes);
    } else if (aside) {
      SafeFile::Write(path, *goodBytes);
    }
    return true;
  }
  if (reading == Reading::Mended && reader(*bytes) == Reading::Mended) {
    Log::Warning("{} held values out of bounds ({}), and there is no good copy: they are mended",
                 path.filename().string(), where);
    return true;
  }
  Log::Error("{} does not read ({}), and there is no good copy: the record starts anew", path.filename().string(),
             where);
  return false;
}

}  // namespace core
