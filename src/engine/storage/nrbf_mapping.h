#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/storage/nrbf/graph.h"

// Records as MS-NRBF object streams, by the fields that their Describe declares.
//
//     static void Describe(Fields<Purse>& fields) {
//       fields.Note(nrbf::ClassName{"Shop.Purse", "ShopLibrary"});
//       fields.Optional("coins", &Purse::coins);   // a std::shared_ptr or std::optional may be null in the stream
//       fields.Optional("owner", &Purse::owner);
//     }
//
// Members are written in the order declared, lists and maps in the standard list and dictionary forms. A text is
// written once and referred to afterwards, so a field declared under a second name becomes a reference to the first.
// Members are read by name: unknown ones are ignored and missing ones keep their defaults.
//
// A record that notes no class name is read from a class of any name; as the root, from one that has all its members.
namespace engine {

/// How closely a stream's classes must agree with the noted names. A library's version never matters.
enum class NrbfMatch { Class, ClassAndLibrary };

nrbf::Graph MapToNrbf(const Type& type, const void* record);
/// False if the root is of another class.
bool MapFromNrbf(const Type& type, void* record, std::string_view bytes, NrbfMatch match);

template <class T>
std::string ToNrbf(const T& record) {
  return nrbf::Write(MapToNrbf(TypeOf<T>(), &record));
}

/// None if the stream is sound but its root is of another class. Throws FormatError if it is not sound.
template <class T>
std::optional<T> FromNrbf(std::string_view bytes, NrbfMatch match = NrbfMatch::Class) {
  std::optional<T> record(std::in_place);
  if (!MapFromNrbf(TypeOf<T>(), &*record, bytes, match)) record.reset();
  return record;
}

}  // namespace engine
