/*
 * Turns a record, by its Type description, into a graph of objects shaped and named as .NET's own
 * classes are in its binary serialization. NameOf and SlotOf work out the class name and the
 * declared slot of a type, and GraphBuilder walks the values: plain numbers stay inline, while
 * texts, enumerations, lists, maps and records are added to the graph and referred to by Id. What
 * an object refers to is added before the object itself, so the root comes last. Texts and layouts
 * are shared within one graph.
 */
#include <bit>

#include <fmt/format.h>

#include "engine/storage/nrbf/standard_forms.h"
#include "engine/storage/nrbf_mapping.h"

namespace engine::nrbf {
namespace {

using Kind = Type::Kind;

// Spelled out only inside the type arguments of a generic name. Elsewhere an empty library marks a
// system class.
constexpr const char* SYSTEM_LIBRARY = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
/// For records that note no class name, and for enumerations, which cannot.
constexpr const char* DEFAULT_LIBRARY = "Records";

struct Primitive {
  PrimitiveType type;
  const char* className;
};

// Also gives the underlying number of an enumeration. The size must be 1, 2, 4 or 8, since its
// trailing zero bits are the index: a signed type of 4 bytes gives index 2, Int32.
Primitive PrimitiveOf(const Type& type) {
  using enum PrimitiveType;
  constexpr Primitive SIGNED[] = {{SByte, "SByte"}, {Int16, "Int16"}, {Int32, "Int32"}, {Int64, "Int64"}};
  constexpr Primitive UNSIGNED[] = {{Byte, "Byte"}, {UInt16, "UInt16"}, {UInt32, "UInt32"}, {UInt64, "UInt64"}};
  if (type.kind == Kind::Bool) return {Boolean, "Boolean"};
  if (type.kind == Kind::Float) return {Single, "Single"};
  if (type.kind == Kind::Double) return {Double, "Double"};
  return (type.isSigned ? SIGNED : UNSIGNED)[std::countr_zero(static_cast<unsigned>(type.size))];
}

// Enumerations are left out on purpose: Add makes each an object of its own class, though it holds
// only a number.
bool IsPrimitive(const Type& type) {
  return type.kind == Kind::Bool || type.kind == Kind::Integer || type.kind == Kind::Float || type.kind == Kind::Double;
}

// Declared ahead because NameOf, Generic and Argument call one another, as for a list of lists.
ClassName NameOf(const Type& type);

std::string Argument(const Type& type) {
  const ClassName name = NameOf(type);
  return fmt::format("[{}, {}]", name.name, name.library.empty() ? SYSTEM_LIBRARY : name.library);
}

// Writes the count of arguments after the name and each argument in its own brackets, so a
// Dictionary of two types has a 2 and two bracketed pairs of name and library. The library of the
// result stays empty, which makes it a system class.
template <class... Types>
ClassName Generic(std::string_view name, const Types&... arguments) {
  const std::vector<std::string> names{Argument(arguments)...};
  return {fmt::format("System.Collections.Generic.{}`{}[{}]", name, names.size(), fmt::join(names, ","))};
}

ClassName NameOf(const Type& type) {
  if (IsPrimitive(type)) return {fmt::format("System.{}", PrimitiveOf(type).className)};
  if (type.kind == Kind::Text) return {"System.String"};
  if (type.kind == Kind::List) return Generic("List", type.element());
  if (type.kind == Kind::Map) return Generic("Dictionary", type.key(), type.element());
  // An optional has no class of its own; whether it is empty shows only in the value.
  if (type.kind == Kind::Optional) return NameOf(type.element());
  const ClassName* noted = type.FindNote<ClassName>();
  return noted ? *noted : ClassName{type.name, DEFAULT_LIBRARY};
}

SlotType SlotOf(const ClassName& name) {
  return {.kind = name.library.empty() ? BinaryType::SystemClass : BinaryType::Class, .className = name};
}

SlotType SlotOf(const Type& type) {
  if (IsPrimitive(type)) return {BinaryType::Primitive, PrimitiveOf(type).type};
  if (type.kind == Kind::Text) return {BinaryType::String};
  if (type.kind != Kind::Optional) return SlotOf(NameOf(type));
  // An optional number may be absent, which a primitive slot cannot express, so its slot is a
  // plain Object. Other elements are references already and keep their own slot.
  return IsPrimitive(type.element()) ? SlotType{BinaryType::Object} : SlotOf(type.element());
}

SlotType ArrayOf(const SlotType& item) {
  if (item.kind == BinaryType::Primitive) return {BinaryType::PrimitiveArray, item.primitive};
  if (item.kind == BinaryType::String) return {BinaryType::StringArray};
  if (item.kind == BinaryType::Object) return {BinaryType::ObjectArray};
  // The array keeps the library of its item, so an array of system classes is again a system
  // class.
  return SlotOf(ClassName{item.className.name + "[]", item.className.library});
}

const SlotType INT32_SLOT{BinaryType::Primitive, PrimitiveType::Int32};

/// Builds the graph of one record.
class GraphBuilder {
 public:
  // Moves the graph out, while m_texts and m_layouts would still hold what belongs to it. A
  // builder therefore serves one record only.
  Graph Build(const Type& type, const void* record) {
    m_graph.root = AddRecord(type, record);
    return std::move(m_graph);
  }

 private:
  // Gives the number itself or the Id of an object added to the graph. Integers of every width
  // travel as int64 and floats as double; the slot beside them, made by SlotOf, tells the real
  // width.
  Value Add(const Type& type, const void* value) {
    switch (type.kind) {
      case Kind::Bool:
        return *static_cast<const bool*>(value);
      case Kind::Integer:
        return type.getInteger(value);
      case Kind::Float:
        return double{*static_cast<const float*>(value)};
      case Kind::Double:
        return *static_cast<const double*>(value);
      case Kind::Text:
        return AddText(*static_cast<const std::string*>(value));
      case Kind::Enum:
        // The object has a single member, the number, in the width of the enumeration's underlying
        // type.
        return AddInstance({NameOf(type), {{ENUM_VALUE, {BinaryType::Primitive, PrimitiveOf(type).type}}}, true},
                           {type.getInteger(value)});
      case Kind::List:
        return AddList(type, value);
      case Kind::Map:
        return AddMap(type, value);
      case Kind::Optional:
        // An optional holds at most one element, so the front is all of it.
        return type.count(value) == 0 ? Value() : AddElements(type, value).front();
      case Kind::Record:
        return AddRecord(type, value);
      case Kind::Custom:
        break;
    }
    return {};
  }

  // Equal texts get one Id, so a text that occurs many times is stored once.
  Id AddText(const std::string& text) {
    if (!m_texts.contains(text)) m_texts[text] = m_graph.Add(text);
    return m_texts[text];
  }

  /// Instances of one class share their layout, which is then written only once.
  Id AddInstance(Layout layout, std::vector<Value> values) {
    // The first layout of a class name and library stands for all later ones, which are dropped.
    // Types that share a name must therefore have the same members in the same order, or values
    // would land under the wrong member.
    auto& shared = m_layouts[{layout.className.name, layout.className.library}];
    if (!shared) shared = std::make_shared<const Layout>(std::move(layout));
    return m_graph.Add(Instance{shared, std::move(values)});
  }

  std::vector<Value> AddElements(const Type& type, const void* container) {
    std::vector<Value> values;
    type.forEach(container, [&](const void*, const void* element) { values.push_back(Add(type.element(), element)); });
    return values;
  }

  Id AddRecord(const Type& type, const void* record) {
    Layout layout{NameOf(type)};
    std::vector<Value> values;
    for (const Field& field : type.fields) {
      if (field.type().kind == Kind::Custom) continue;
      // Slot and value are appended together, and custom fields skip both, so that each value
      // keeps the same index as its member.
      layout.members.push_back({field.name, SlotOf(field.type())});
      values.push_back(Add(field.type(), field.In(record)));
    }
    return AddInstance(std::move(layout), std::move(values));
  }

  // The items go into an array of exactly the list's length, and the list object refers to it.
  // Three items give an array of 3, size 3 and version 3.
  Id AddList(const Type& type, const void* list) {
    const SlotType item = SlotOf(type.element());
    const auto size = static_cast<int64_t>(type.count(list));
    const Id items = m_graph.Add(Array{item, AddElements(type, list)});
    return AddInstance(
        {NameOf(type), {{LIST_ITEMS, ArrayOf(item)}, {LIST_SIZE, INT32_SLOT}, {LIST_VERSION, INT32_SLOT}}},
        {items, size, size});
  }

  // Stores the entries as an array of key and value pairs, in the order forEach gives them. An
  // empty map still gets its comparer and an empty array, with 0 for version and hash size.
  Id AddMap(const Type& type, const void* map) {
    const Layout pair{Generic("KeyValuePair", type.key(), type.element()),
                      {{PAIR_KEY, SlotOf(type.key())}, {PAIR_VALUE, SlotOf(type.element())}},
                      true};
    Array pairs{SlotOf(pair.className)};
    type.forEach(map, [&](const void* key, const void* element) {
      pairs.items.emplace_back(AddInstance(pair, {Add(type.key(), key), Add(type.element(), element)}));
    });

    // Named after the key type alone and written without members.
    const ClassName comparer = Generic("GenericEqualityComparer", type.key());
    const auto size = static_cast<int64_t>(pairs.items.size());
    const Layout layout{NameOf(type),
                        {{MAP_VERSION, INT32_SLOT},
                         {MAP_COMPARER, SlotOf(comparer)},
                         {MAP_HASH_SIZE, INT32_SLOT},
                         {MAP_PAIRS, ArrayOf(pairs.itemType)}}};
    // The size and the layout are taken from pairs above, because this line moves it into the
    // graph.
    return AddInstance(layout, {size, AddInstance({comparer}, {}), size, m_graph.Add(std::move(pairs))});
  }

  Graph m_graph;
  std::map<std::string, Id> m_texts;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const Layout>> m_layouts;
};

}  // namespace
}  // namespace engine::nrbf

namespace engine {

// The type must be a record, since Build goes straight to its fields. A new builder for each call
// keeps the Ids of one graph out of the next.
nrbf::Graph MapToNrbf(const Type& type, const void* record) { return nrbf::GraphBuilder().Build(type, record); }

}  // namespace engine
