#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/format_error.h"

/// The binary object-stream format published as MS-NRBF. Reading builds plain data and never runs or creates anything
/// that the stream names. Records are mapped to and from it by engine/storage/nrbf_mapping.h.
namespace engine::nrbf {

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte,
  Char,
  Decimal = 5,
  Double,
  Int16,
  Int32,
  Int64,
  SByte,
  Single,
  TimeSpan,
  DateTime,
  UInt16,
  UInt32,
  UInt64,
};

/// A class's full name and the library that declares it. The system's own classes name no library.
struct ClassName {
  std::string name;
  std::string library;

  bool operator==(const ClassName&) const = default;
};

/// The declared type of a member or of an array's items.
struct SlotType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  ///< For Primitive and PrimitiveArray.
  ClassName className;                             ///< For SystemClass and Class.
};

struct Member {
  std::string name;
  SlotType type;
};

/// What the instances of one class share.
struct Layout {
  ClassName className;
  std::vector<Member> members;
  /// Instances are written where they are used rather than referred to. Only the writer needs to know.
  bool isValueType = false;
};

/// The key of an object in its graph.
enum class Id : int32_t {};

/// Nothing, a primitive, or an object. Integers of every width, characters and times are held as their 64 bits, and a
/// decimal as a double.
using Value = std::variant<std::monostate, bool, int64_t, double, Id>;

struct Instance {
  std::shared_ptr<const Layout> layout;
  std::vector<Value> values;  ///< One for each of the layout's members.

  /// The value of the member with that name, or null.
  const Value* Find(std::string_view member) const;
};

/// An array; one of several dimensions is flattened.
struct Array {
  SlotType itemType;
  std::vector<Value> items;
};

using Object = std::variant<std::string, Instance, Array>;

/// The objects of one stream, which may share and refer to each other in any way.
struct Graph {
  std::map<Id, Object> objects;
  Id root{};

  /// Adds an object to a graph that is being built.
  Id Add(Object object);

  /// The object that a value refers to. Throws FormatError unless it is a T.
  template <class T>
  const T& Get(const Value& value) const {
    const Id* id = std::get_if<Id>(&value);
    const auto found = id ? objects.find(*id) : objects.end();
    const T* object = found == objects.end() ? nullptr : std::get_if<T>(&found->second);
    if (!object) throw FormatError("the object stream holds a value of another kind");
    return *object;
  }
};

/// Reads up to the end record and ignores what follows. Memory stays in proportion to the input. Throws FormatError.
Graph Read(std::string_view bytes);

/// Writes what the root reaches, breadth first, numbering objects and libraries as they are met.
std::string Write(const Graph& graph);

}  // namespace engine::nrbf
