#include "core/saves/save_file.h"

#include <string>

#include "engine/base/log.h"
#include "engine/storage/damaged_file.h"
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

/// Keeps what lies at the path aside. Where that cannot be done, the record's saves wait, as a failed write does, and
/// try again to keep it aside before each write.
std::optional<std::filesystem::path> KeepAsideOrHold(const std::filesystem::path& path,
                                                     const std::optional<std::string>& bytes) {
  std::optional<std::filesystem::path> aside = DamagedFile::KeepAside(path, bytes);
  if (!aside) Journal::HoldUntil(path, [path, bytes] { return DamagedFile::KeepAside(path, bytes).has_value(); });
  return aside;
}

}  // namespace

void SaveFile::Write(const std::filesystem::path& path, const Type& type, const void* record) {
  WriteBytes(path, MapToJson(type, record, JsonAbsence::Zeros).ToText());
}

bool SaveFile::WriteBytes(const std::filesystem::path& path, std::string bytes) {
  return Journal::Write(path, std::move(bytes), Beside(path, GOOD_SUFFIX));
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
  const std::optional<std::string> goodBytes = SafeFile::Read(good);
  const Reading goodReading = goodBytes ? reader(*goodBytes) : Reading::Damaged;
  const auto takeGoodCopy = [&] {
    if (bytes != onDisk) {
      // What the journal holds for the file did not read either: the good copy takes its place there too.
      WriteBytes(path, *goodBytes);
    } else if (aside) {
      SafeFile::Write(path, *goodBytes);
    }
    return true;
  };
  if (goodReading == Reading::Well) {
    Log::Warning("{} did not read well ({}); its last good copy takes its place", path.filename().string(), where);
    return takeGoodCopy();
  }
  if (reading == Reading::Mended && reader(*bytes) == Reading::Mended) {
    Log::Warning("{} held values out of bounds ({}), and there is no good copy: they are mended",
                 path.filename().string(), where);
    return true;
  }
  // A good copy that holds values out of bounds still holds every creature that it names: mended, it is better than
  // a record started anew.
  if (goodReading == Reading::Mended && reader(*goodBytes) == Reading::Mended) {
    Log::Warning("{} does not read ({}); its last good copy, whose values out of bounds are mended, takes its place",
                 path.filename().string(), where);
    return takeGoodCopy();
  }
  Log::Error("{} does not read ({}), and there is no good copy: the record starts anew", path.filename().string(),
             where);
  return false;
}

}  // namespace core
