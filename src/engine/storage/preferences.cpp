/*
 * Keeps the preferences as one map in memory, filled from the JSON file by the first call that
 * touches it. Getters look a key up through Find, while the setters, Remove and Clear go through
 * Changed, which marks the map as unsaved. Save hands the text of the whole map to the journal.
 */
#include "engine/storage/preferences.h"

#include <map>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/damaged_file.h"
#include "engine/storage/folders.h"
#include "engine/storage/journal.h"
#include "engine/storage/json.h"
#include "engine/storage/safe_file.h"

namespace engine {
namespace {

using Entries = std::map<std::string, Json>;

bool hasUnsavedChanges = false;

std::filesystem::path FilePath() { return Folders::Persistent() / Preferences::FILE_NAME; }

Entries Load() {
  Entries entries;
  const std::filesystem::path path = FilePath();
  const std::optional<std::string> bytes = SafeFile::Read(path);
  std::error_code error;
  // With no entry at the path the map just starts empty. symlink_status looks at the entry itself,
  // so a link whose target is gone still counts as present and is treated as damaged.
  if (!bytes && !std::filesystem::exists(std::filesystem::symlink_status(path, error))) return entries;
  try {
    if (!bytes) throw FormatError("not a regular file");
    const Json stored = Json::Parse(*bytes);
    for (const auto& [key, value] : stored.Members()) entries[key] = value;
    return entries;
  } catch (const FormatError& failure) {
    // Drops what was copied before the failure, so that a file is taken whole or not at all.
    entries.clear();
    // As a damaged save: what it held is kept for a person to look at, and not written over until it is.
    const std::optional<std::filesystem::path> aside = DamagedFile::KeepAside(path, bytes);
    if (!aside) Journal::HoldUntil(path, [path, bytes] { return DamagedFile::KeepAside(path, bytes).has_value(); });
    Log::Warning("The preferences are unreadable ({}) and start afresh: {}",
                 aside ? "kept as " + aside->filename().string() : "could not be kept, and are not written over",
                 failure.what());
  }
  return entries;
}

Entries& Stored() {
  static Entries entries = Load();
  return entries;
}

Entries& Changed() {
  hasUnsavedChanges = true;
  return Stored();
}

// A missing key gives a shared empty value, so the getters need no separate case for it.
const Json& Find(const std::string& key) {
  static const Json NONE;
  const auto found = Stored().find(key);
  return found == Stored().end() ? NONE : found->second;
}

}  // namespace

// A stored integer that does not fit an int, such as 3000000000, gives the fallback and is not cut
// down.
int Preferences::GetInt(const std::string& key, int fallback) {
  const Json& value = Find(key);
  return value.IsInteger() && std::in_range<int>(value.AsInteger()) ? static_cast<int>(value.AsInteger()) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  const Json& value = Find(key);
  return value.IsNumber() && !value.IsInteger() ? static_cast<float>(value.AsNumber()) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  const Json& value = Find(key);
  return value.IsText() ? value.AsText() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) { Changed()[key] = value; }

void Preferences::SetFloat(const std::string& key, float value) { Changed()[key] = value; }

void Preferences::SetString(const std::string& key, std::string value) { Changed()[key] = std::move(value); }

bool Preferences::Has(const std::string& key) { return Stored().contains(key); }

void Preferences::Remove(const std::string& key) { Changed().erase(key); }

void Preferences::Clear() { Changed().clear(); }

std::string Preferences::ToText() { return Json(Json::Object(Stored().begin(), Stored().end())).ToText(); }

// The mark is cleared only if the journal reports success; after a failure it stays and the next
// Save tries again.
void Preferences::Save() {
  if (hasUnsavedChanges) hasUnsavedChanges = !Journal::Write(FilePath(), ToText());
}

}  // namespace engine
