#include "core/saves/save_file.h"

#include <string>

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

}  // namespace

void SaveFile::Write(const std::filesystem::path& path, const Type& type, const void* record) {
  WriteBytes(path, MapToJson(type, record, JsonAbsence::Zeros).ToText());
}

bool SaveFile::WriteBytes(const std::filesystem::path& path, std::string bytes) {
  return Journal::Write(path, std::move(bytes));
}

bool SaveFile::Read(const std::filesystem::path& path, const Type& type, void* record) {
  const std::optional<std::string> text = SafeFile::Read(path);
  if (!text) return false;
  try {
    MapFromJson(type, record, WithoutNulls(Json::Parse(*text)));
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

}  // namespace core
