#pragma once

#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/enum_names.h"
#include "engine/assets/type.h"
#include "engine/base/math.h"
#include "engine/base/type_name.h"

namespace engine {

/// Makes the Type of a T. A field can be a bool, an integer, a float, a double, a std::string, an `enum class` (by name
/// in YAML), a Vec2, Vec3, Vec4, Color or Rect; a std::vector, std::map, std::vector of pairs, std::optional or
/// std::shared_ptr of any of them; or a class with one or both of
///
///     static void Describe(Fields<T>& fields);   // a record
///     static T FromNode(const Node& node);       // read in a way of its own, such as a picture by its name
///
/// With both, FromNode reads whatever is not a map, which gives a record a short form. Components add references,
/// templates and events (engine/scene/scene_fields.h).
template <class T>
struct TypeMaker;

template <class T>
const Type& TypeOf() {
  static const Type type = TypeMaker<T>::Make();
  return type;
}

template <>
const Type& TypeOf<bool>();
template <>
const Type& TypeOf<int>();
template <>
const Type& TypeOf<float>();
template <>
const Type& TypeOf<double>();
template <>
const Type& TypeOf<std::string>();
/// Records of x, y, z and w. YAML writes a list, where missing numbers are 0, or one number for all.
template <>
const Type& TypeOf<Vec2>();
template <>
const Type& TypeOf<Vec3>();
template <>
const Type& TypeOf<Vec4>();
template <>
const Type& TypeOf<Color>();
/// YAML writes [left, bottom, right, top].
template <>
const Type& TypeOf<Rect>();
/// Keeps the YAML as it stands, for its owner to read in a way of its own.
template <>
const Type& TypeOf<Node>();

/// Reads a value from YAML that holds no references to objects.
template <class T>
void LoadInto(T& value, const Node& node) {
  LoadContext context;
  TypeOf<T>().Load(&value, node, context);
}

template <class T>
T LoadValue(const Node& node) {
  T value{};
  LoadInto(value, node);
  return value;
}

namespace detail {

void Inherit(Type& type, const Type& base, void* (*toBase)(void*));

}  // namespace detail

/// What a Describe fills in: the one list of a class's fields, which drives scene loading, copies and save files.
/// Defaults are the member initialisers.
template <class T>
class Fields {
 public:
  explicit Fields(Type& type) : m_type(type) {}

  /// Takes over, at this point, the fields and actions of a base class.
  template <class Parent>
  void Base() {
    static_assert(std::is_base_of_v<Parent, T>);
    detail::Inherit(m_type, TypeOf<Parent>(),
                    [](void* record) -> void* { return static_cast<Parent*>(static_cast<T*>(record)); });
  }

  /// A field that a scene must set, and not to null.
  template <class Value, class Class>
  void Required(std::string name, Value Class::*member) {
    Add(std::move(name), member, true);
  }
  template <class Value, class Class>
  void Optional(std::string name, Value Class::*member) {
    Add(std::move(name), member, false);
  }

  /// An operation with no argument, or one of any field type. One that is a routine is started.
  template <class Result, class Class>
  void Action(std::string name, Result (Class::*method)()) {
    const auto call = [method](void* record) { Call(record, method); };
    const auto prepare = [call](const Node& argument, LoadContext&) {
      if (!argument.IsNull()) argument.Fail("this operation takes no argument");
      return call;
    };
    const auto deliver = [call](void* record, const std::any&) { call(record); };
    m_type.actions.push_back({std::move(name), prepare, deliver});
  }
  template <class Result, class Class, class Argument>
  void Action(std::string name, Result (Class::*method)(Argument)) {
    using Value = std::remove_cvref_t<Argument>;
    const auto prepare = [method](const Node& argument, LoadContext& context) {
      Value value{};
      TypeOf<Value>().Load(&value, argument, context);
      return [method, value](void* record) { Call(record, method, value); };
    };
    const auto deliver = [method](void* record, const std::any& argument) {
      if (const Value* value = std::any_cast<Value>(&argument)) Call(record, method, *value);
    };
    m_type.actions.push_back({std::move(name), prepare, deliver});
  }

  /// Attaches something for a serializer to find with Type::FindNote.
  void Note(std::any note) { m_type.notes.push_back(std::move(note)); }

 private:
  template <class Method, class... Args>
  static void Call(void* record, Method method, const Args&... args) {
    T& self = *static_cast<T*>(record);
    if constexpr (requires { self.StartRoutine((self.*method)(args...)); }) {
      self.StartRoutine((self.*method)(args...));
    } else {
      (self.*method)(args...);
    }
  }

  template <class Value, class Class>
  void Add(std::string name, Value Class::*member, bool isRequired) {
    m_type.fields.push_back({std::move(name), &TypeOf<Value>, isRequired,
                             [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); }});
  }

  Type& m_type;
};

namespace detail {

template <class T>
void Assign(void* to, const void* from, const Retarget&) {
  *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T>
concept DescribesItself = requires(Fields<T>& fields) { T::Describe(fields); };

template <class T>
concept ReadsItself = requires(const Node& node) {
  { T::FromNode(node) } -> std::same_as<T>;
};

/// A class with no Describe of its own has the fields of the base whose Describe it inherits.
template <class T, class Parent>
void DescribeThrough(Fields<T>& fields, void (*describe)(Fields<Parent>&)) {
  if constexpr (std::is_same_v<T, Parent>) {
    describe(fields);
  } else {
    fields.template Base<Parent>();
  }
}

template <class T, class Number>
Type MakeInteger(Type::Kind kind) {
  return {.kind = kind,
          .name = TypeName<T>(),
          .copy = Assign<T>,
          .size = sizeof(T),
          .isSigned = std::is_signed_v<Number>,
          .getInteger = [](const void* value) { return static_cast<std::int64_t>(*static_cast<const T*>(value)); },
          .setInteger =
              [](void* value, std::int64_t number) {
                if (static_cast<std::int64_t>(static_cast<Number>(number)) != number) return false;
                *static_cast<T*>(value) = static_cast<T>(number);
                return true;
              }};
}

using Visitor = std::function<void(const void* key, const void* element)>;
using KeyFiller = std::function<void(void* key)>;

template <class C, class Element>
Type MakeContainer(Type::Kind kind, const char* name) {
  return {.kind = kind,
          .name = name,
          .element = &TypeOf<Element>,
          .count = [](const void* container) -> std::size_t {
            const C& elements = *static_cast<const C*>(container);
            if constexpr (requires { elements.size(); }) {
              return elements.size();
            } else {
              return elements ? 1 : 0;
            }
          },
          .clear = [](void* container) { *static_cast<C*>(container) = C(); }};
}

template <class C, class Key, class Element>
Type MakeMap() {
  Type type = MakeContainer<C, Element>(Type::Kind::Map, "map");
  type.key = &TypeOf<Key>;
  type.forEach = [](const void* container, const Visitor& visit) {
    for (const auto& [key, element] : *static_cast<const C*>(container)) visit(&key, &element);
  };
  type.add = [](void* container, const KeyFiller& fillKey) -> void* {
    C& map = *static_cast<C*>(container);
    Key key{};
    fillKey(&key);
    if constexpr (requires { typename C::mapped_type; }) {
      return &map[key];
    } else {
      for (auto& entry : map) {
        if (entry.first == key) return &entry.second;
      }
      return &map.emplace_back(std::move(key), Element{}).second;
    }
  };
  return type;
}

template <class C, class Element>
Type MakeOptional() {
  Type type = MakeContainer<C, Element>(Type::Kind::Optional, "optional");
  type.forEach = [](const void* container, const Visitor& visit) {
    if (const C& holder = *static_cast<const C*>(container)) visit(nullptr, &*holder);
  };
  type.add = [](void* container, const KeyFiller&) -> void* {
    C& holder = *static_cast<C*>(container);
    if (holder) return &*holder;
    if constexpr (requires { holder.emplace(); }) {
      return &holder.emplace();
    } else {
      return (holder = std::make_shared<Element>()).get();
    }
  };
  return type;
}

}  // namespace detail

template <class T>
struct TypeMaker {
  static Type Make() {
    if constexpr (std::is_enum_v<T>) {
      Type type = detail::MakeInteger<T, std::underlying_type_t<T>>(Type::Kind::Enum);
      type.members = EnumMembers<T>();
      if constexpr (UNKNOWN_ENUM_MEMBER<T>) type.unknownMember = static_cast<std::int64_t>(*UNKNOWN_ENUM_MEMBER<T>);
      return type;
    } else if constexpr (std::is_integral_v<T>) {
      return detail::MakeInteger<T, T>(Type::Kind::Integer);
    } else {
      static_assert(
          requires { &T::Describe; } || detail::ReadsItself<T> || std::is_base_of_v<Entity, T>,
          "A field's class needs a public Describe or FromNode");
      Type type{.kind = detail::ReadsItself<T> && !detail::DescribesItself<T> ? Type::Kind::Custom : Type::Kind::Record,
                .name = TypeName<T>()};
      if constexpr (requires { &T::Describe; }) {
        Fields<T> fields(type);
        detail::DescribeThrough(fields, &T::Describe);
      }
      if constexpr (detail::ReadsItself<T>) {
        type.copy = detail::Assign<T>;
        type.load = [](void* value, const Node& node, LoadContext&) { *static_cast<T*>(value) = T::FromNode(node); };
      }
      return type;
    }
  }
};

template <class Element>
struct TypeMaker<std::vector<Element>> {
  static Type Make() {
    using List = std::vector<Element>;
    Type type = detail::MakeContainer<List, Element>(Type::Kind::List, "list");
    type.forEach = [](const void* container, const detail::Visitor& visit) {
      for (const Element& element : *static_cast<const List*>(container)) visit(nullptr, &element);
    };
    type.add = [](void* list, const detail::KeyFiller&) -> void* { return &static_cast<List*>(list)->emplace_back(); };
    return type;
  }
};

template <class Key, class Element, class Less>
struct TypeMaker<std::map<Key, Element, Less>> {
  static Type Make() { return detail::MakeMap<std::map<Key, Element, Less>, Key, Element>(); }
};

template <class Key, class Element>
struct TypeMaker<std::vector<std::pair<Key, Element>>> {
  static Type Make() { return detail::MakeMap<std::vector<std::pair<Key, Element>>, Key, Element>(); }
};

template <class Element>
struct TypeMaker<std::optional<Element>> {
  static Type Make() { return detail::MakeOptional<std::optional<Element>, Element>(); }
};

template <class Element>
struct TypeMaker<std::shared_ptr<Element>> {
  static Type Make() { return detail::MakeOptional<std::shared_ptr<Element>, Element>(); }
};

}  // namespace engine
