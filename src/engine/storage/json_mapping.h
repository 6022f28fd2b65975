#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/storage/json.h"

// Records as JSON, by the fields that their Describe declares.
//
//     SafeFile::Write(path, ToJson(record));
//     const Island island = FromJson<Island>(text);   // throws FormatError
//
// Keys are written in the order declared, on one line; an enumeration is its number, a vector {"x":1.0,"y":2.0} and a
// map an object. Reading ignores unknown keys, and a field whose key is missing keeps what it had. So a std::optional
// or std::shared_ptr field tells a missing key (it stays empty) from one that holds default values.
namespace engine {

/// What is written for an empty std::optional or std::shared_ptr.
enum class JsonAbsence {
  /// 0, false, "", [] or an object of those: a save file always has every key.
  Zeros,
  Null,
};

/// Attached to a record type with Fields::Note: after the record is read, brings the values that the game counts, loops
/// or indexes with back within what it allows, and gives how many it changed, or found wrong and could not mend (a
/// name of nothing that the game has).
struct JsonBounds {
  int (*mend)(void* record);

  template <class T>
  static JsonBounds Of() {
    return {[](void* record) { return static_cast<T*>(record)->MendValues(); }};
  }

  /// Brings a value within [low, high], and gives 1 if that changed it.
  template <class Number>
  static int Clamp(Number& value, Number low, Number high) {
    const Number within = std::clamp(value, low, high);
    if (within == value) return 0;
    value = within;
    return 1;
  }
};

Json MapToJson(const Type& type, const void* value, JsonAbsence absence);
/// Throws FormatError, naming the key, at the first value that does not fit its field. A number that names no member
/// of its enumeration becomes the nearest member, and JsonBounds mend their records; `mended` counts both. Where it is
/// given, a number that its whole number field cannot hold becomes the nearest that it holds, and is counted too.
void MapFromJson(const Type& type, void* value, const Json& json, int* mended = nullptr);

template <class T>
std::string ToJson(const T& record, JsonAbsence absence = JsonAbsence::Zeros) {
  return MapToJson(TypeOf<T>(), &record, absence).ToText();
}

template <class T>
T FromJson(std::string_view text) {
  T record{};
  MapFromJson(TypeOf<T>(), &record, Json::Parse(text));
  return record;
}

/// Overwrites only the fields whose keys are present; lists and maps are replaced whole. If it throws, the record is
/// unchanged.
template <class T>
void OverlayJson(T& record, std::string_view text) {
  const Json json = Json::Parse(text);
  T trial{};
  MapFromJson(TypeOf<T>(), &trial, json);
  MapFromJson(TypeOf<T>(), &record, json);
}

}  // namespace engine
