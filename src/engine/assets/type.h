#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/node.h"
#include "engine/base/ref.h"

namespace engine {

struct Type;
/// Types are looked up on demand, so that a record can hold a list of its own kind.
using TypeGetter = const Type& (*)();

/// What a value is read within. The scene loader's own kind also finds objects by path.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
};

/// Gives, for an object or component inside what is being copied, its copy; anything else is returned as it is.
using Retarget = std::function<Ref<Entity>(Ref<Entity>)>;

/// One declared field of a record or component.
struct Field {
  std::string name;
  TypeGetter type;
  bool isRequired = false;
  /// The field's address, given the record's.
  std::function<void*(void* record)> locate;

  const void* In(const void* record) const { return locate(const_cast<void*>(record)); }
  void* In(void* record) const { return locate(record); }
};

/// An operation that scenes and messages call by name.
struct Action {
  std::string name;
  /// Reads the argument, failing where it is missing, spare or of the wrong type, and returns the call to make on a
  /// record.
  std::function<std::function<void(void* record)>(const Node& argument, LoadContext&)> prepare;
  /// Calls it with a value made in code. It calls nothing when it takes an argument of another type.
  std::function<void(void* record, const std::any& value)> deliver;
};

struct EnumMember {
  std::string_view name;
  std::int64_t value;
};

/// How to read, write and copy a value of some C++ type through a plain address. TypeOf<T>() in fields.h makes it; the
/// scene loader and the serializers walk it. Only the members of its kind are set.
struct Type {
  enum class Kind {
    Bool,
    /// Of `size` bytes, through getInteger and setInteger.
    Integer,
    Float,
    Double,
    /// A std::string.
    Text,
    /// An Integer with `members`.
    Enum,
    /// A std::vector of `element`.
    List,
    /// A std::map, or a std::vector of pairs where order matters, from `key` to `element`.
    Map,
    /// A std::optional or std::shared_ptr of `element`.
    Optional,
    Record,
    /// Read by `load` alone, and stored in no file: references, pictures, events.
    Custom,
  };

  Kind kind = Kind::Custom;
  /// Without its namespace.
  std::string name;

  /// Where set, reads the value from YAML in place of the kind's own way, as a vector is read from a list.
  void (*load)(void* value, const Node&, LoadContext&) = nullptr;
  /// Where set, copies the value in place of the kind's own way.
  void (*copy)(void* to, const void* from, const Retarget&) = nullptr;

  int size = 0;
  bool isSigned = false;
  std::int64_t (*getInteger)(const void* value) = nullptr;
  /// False, changing nothing, when the number does not fit.
  bool (*setInteger)(void* value, std::int64_t number) = nullptr;
  std::vector<EnumMember> members;
  /// What a number that names no member becomes; without it, the nearest member.
  std::optional<std::int64_t> unknownMember;

  /// Lists, maps and optionals are all containers; an optional holds one element or none.
  TypeGetter key = nullptr;
  TypeGetter element = nullptr;
  std::size_t (*count)(const void* container) = nullptr;
  void (*clear)(void* container) = nullptr;
  /// Visits the elements in order; the key is null except in a map.
  void (*forEach)(const void* container, const std::function<void(const void* key, const void* element)>&) = nullptr;
  /// Adds a default element and returns it. A map has fillKey write the key first, and returns the element already
  /// there under an equal key; the others take an empty fillKey. An optional that holds an element returns that.
  void* (*add)(void* container, const std::function<void(void* key)>& fillKey) = nullptr;

  /// In the order declared, a base's where Describe named it.
  std::vector<Field> fields;
  std::vector<Action> actions;
  /// What Describe attached with Fields::Note, such as the names that a binary format gives the record.
  std::vector<std::any> notes;

  const Field* FindField(std::string_view fieldName) const;
  const Action* FindAction(std::string_view actionName) const;
  template <class Note>
  const Note* FindNote() const {
    for (const std::any& note : notes) {
      if (const Note* found = std::any_cast<Note>(&note)) return found;
    }
    return nullptr;
  }

  /// Reads the value from YAML, strictly: an unknown or missing field or name is a LoadError. Containers are replaced;
  /// a record keeps the fields that the node leaves out. A list of one may be written as its item alone.
  void Load(void* value, const Node& node, LoadContext& context) const;
  /// The field of this name, or else a LoadError at that node.
  const Field& FieldNamed(std::string_view fieldName, const Node& where) const;
  /// Copies everything that is declared.
  void Copy(void* to, const void* from, const Retarget& retarget) const;
};

}  // namespace engine
