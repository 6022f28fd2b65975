#include "engine/storage/json_mapping.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

using Kind = Type::Kind;

bool IsStored(const Field& field) { return field.type().kind != Kind::Custom; }

/// `enclosing` holds the records that this one lies in, since one that may hold itself would never end.
Json Zeros(const Type& type, std::vector<const Type*> enclosing = {}) {
  switch (type.kind) {
    case Kind::Bool:
      return false;
    case Kind::Integer:
    case Kind::Enum:
      return 0;
    case Kind::Float:
    case Kind::Double:
      return 0.0;
    case Kind::Text:
      return "";
    case Kind::List:
      return Json::Array();
    case Kind::Map:
      return Json::Object();
    case Kind::Optional:
      return Zeros(type.element(), enclosing);
    case Kind::Record:
    case Kind::Custom:
      break;
  }
  if (std::ranges::count(enclosing, &type) > 0) return {};
  enclosing.push_back(&type);
  Json::Object members;
  for (const Field& field : type.fields) {
    if (IsStored(field)) members.emplace_back(field.name, Zeros(field.type(), enclosing));
  }
  return members;
}

Json WriteContainer(const Type& type, const void* container, JsonAbsence absence) {
  Json::Array items;
  Json::Object members;
  type.forEach(container, [&](const void* key, const void* element) {
    Json value = MapToJson(type.element(), element, absence);
    if (!key) return items.push_back(std::move(value));
    const Json name = MapToJson(type.key(), key, absence);
    members.emplace_back(name.IsText() ? name.AsText() : name.ToText(), std::move(value));
  });
  if (type.kind == Kind::Map) return members;
  if (type.kind == Kind::List) return items;
  if (!items.empty()) return std::move(items.front());
  return absence == JsonAbsence::Zeros ? Zeros(type) : Json();
}

Json WriteRecord(const Type& type, const void* record, JsonAbsence absence) {
  Json::Object members;
  for (const Field& field : type.fields) {
    if (IsStored(field)) members.emplace_back(field.name, MapToJson(field.type(), field.In(record), absence));
  }
  return members;
}

void Read(const Type& type, void* value, const Json& json, int& mended);

void CheckRange(bool fits) {
  if (!fits) throw FormatError("the number is out of range");
}

/// Inside a document, null stands for an absent text, list, map or record.
void ReadMember(const Type& type, void* value, const Json& json, int& mended) {
  if (json.IsNull()) {
    if (type.kind == Kind::Record) return;
    if (type.kind == Kind::Text) return static_cast<std::string*>(value)->clear();
    if (type.clear) return type.clear(value);
  }
  Read(type, value, json, mended);
}

void ReadRecord(const Type& type, void* record, const Json& json, int& mended) {
  // Every stored field is written once. A name given twice, or one missing beside one that no field has (as after one
  // changed byte), is mended, since a record taken so may have lost what it held; a name of a later game alone is not.
  std::vector<const Field*> given;
  bool isAnyUnknown = false;
  for (const auto& [key, value] : json.Members()) {
    const Field* field = type.FindField(key);
    isAnyUnknown = isAnyUnknown || !field;
    if (!field) continue;
    if (std::ranges::count(given, field) > 0) ++mended;
    given.push_back(field);
    try {
      ReadMember(field->type(), field->In(record), value, mended);
    } catch (const FormatError& error) {
      throw FormatError(fmt::format("{}: {}", key, error.what()));
    }
  }
  for (const Field& field : type.fields) {
    if (isAnyUnknown && IsStored(field) && std::ranges::count(given, &field) == 0) ++mended;
  }
  for (const std::any& note : type.notes) {
    if (const auto* bounds = std::any_cast<JsonBounds>(&note)) mended += bounds->mend(record);
  }
}

void ReadMap(const Type& type, void* map, const Json& json, int& mended) {
  type.clear(map);
  for (const auto& member : json.Members()) {
    const auto fillKey = [&](void* key) {
      Read(type.key(), key, type.key().kind == Kind::Text ? Json(member.first) : Json::Parse(member.first), mended);
    };
    ReadMember(type.element(), type.add(map, fillKey), member.second, mended);
  }
}

/// What a read that counts no mending counts it in: such a read refuses a number that its field cannot hold.
thread_local int uncounted = 0;

/// The nearest whole number from least to most to a number from outside.
std::int64_t Nearest(double number, std::int64_t least, std::int64_t most) {
  if (number <= static_cast<double>(least)) return least;
  if (number >= static_cast<double>(most)) return most;
  return static_cast<std::int64_t>(std::trunc(number));
}

/// A number that is not whole, or past what any whole number holds, is a value out of range as one that a record's
/// bounds refuse, rather than a broken file: it becomes the nearest whole number.
std::int64_t WholeNumber(const Json& json, int& mended) {
  try {
    return json.AsInteger();
  } catch (const FormatError&) {
    if (!json.IsNumber() || &mended == &uncounted) throw;
  }
  ++mended;
  return Nearest(json.AsNumber(), INT64_MIN, INT64_MAX);
}

/// So is a whole number that its field cannot hold: it becomes the nearest that the field holds, for the record's
/// bounds to mend further.
void ReadInteger(const Type& type, void* value, const Json& json, int& mended) {
  const std::int64_t number = WholeNumber(json, mended);
  if (type.setInteger(value, number)) return;
  CheckRange(&mended != &uncounted);
  const int bits = 8 * type.size - (type.isSigned ? 1 : 0);
  const std::int64_t most = bits >= 63 ? INT64_MAX : (std::int64_t{1} << bits) - 1;
  const std::int64_t least = !type.isSigned ? 0 : bits >= 63 ? INT64_MIN : -(std::int64_t{1} << bits);
  ++mended;
  CheckRange(type.setInteger(value, Nearest(static_cast<double>(number), least, most)));
}

/// As a whole number, a number past what a float holds becomes the largest of its sign where a read counts mending.
void ReadFloat(float& value, const Json& json, int& mended) {
  const double number = json.AsNumber();
  value = static_cast<float>(number);
  if (std::isfinite(value)) return;
  CheckRange(&mended != &uncounted);
  ++mended;
  value = number > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
}

/// The code that reads an enumeration handles its members only, so a number from outside becomes the member that the
/// enumeration names for it, or else the nearest one.
void ReadEnum(const Type& type, void* value, std::int64_t number, int& mended) {
  if (type.members.empty() || std::ranges::count(type.members, number, &EnumMember::value) > 0) {
    return CheckRange(type.setInteger(value, number));
  }
  ++mended;
  if (type.unknownMember) {
    type.setInteger(value, *type.unknownMember);
    return;
  }
  const auto distance = [number](const EnumMember& member) {
    return member.value > number ? static_cast<std::uint64_t>(member.value) - static_cast<std::uint64_t>(number)
                                 : static_cast<std::uint64_t>(number) - static_cast<std::uint64_t>(member.value);
  };
  const EnumMember& nearest = *std::ranges::min_element(type.members, {}, distance);
  type.setInteger(value, nearest.value);
}

}  // namespace

Json MapToJson(const Type& type, const void* value, JsonAbsence absence) {
  switch (type.kind) {
    case Kind::Bool:
      return *static_cast<const bool*>(value);
    case Kind::Integer:
    case Kind::Enum:
      return type.getInteger(value);
    case Kind::Float:
      return *static_cast<const float*>(value);
    case Kind::Double:
      return *static_cast<const double*>(value);
    case Kind::Text:
      return *static_cast<const std::string*>(value);
    case Kind::List:
    case Kind::Map:
    case Kind::Optional:
      return WriteContainer(type, value, absence);
    case Kind::Record:
      return WriteRecord(type, value, absence);
    case Kind::Custom:
      break;
  }
  return {};
}

void MapFromJson(const Type& type, void* value, const Json& json, int* mended) {
  Read(type, value, json, mended ? *mended : uncounted);
}

namespace {

void Read(const Type& type, void* value, const Json& json, int& mended) {
  switch (type.kind) {
    case Kind::Bool:
      *static_cast<bool*>(value) = json.AsBool();
      return;
    case Kind::Integer:
      return ReadInteger(type, value, json, mended);
    case Kind::Enum:
      return ReadEnum(type, value, WholeNumber(json, mended), mended);
    case Kind::Float:
      return ReadFloat(*static_cast<float*>(value), json, mended);
    case Kind::Double:
      *static_cast<double*>(value) = json.AsNumber();
      return;
    case Kind::Text:
      *static_cast<std::string*>(value) = json.AsText();
      return;
    case Kind::List:
      type.clear(value);
      for (const Json& item : json.Items()) ReadMember(type.element(), type.add(value, {}), item, mended);
      return;
    case Kind::Map:
      return ReadMap(type, value, json, mended);
    case Kind::Optional:
      return Read(type.element(), type.add(value, {}), json, mended);
    case Kind::Record:
      return ReadRecord(type, value, json, mended);
    case Kind::Custom:
      return;
  }
}

}  // namespace

}  // namespace engine
