/*
 * Copies a parsed graph into a record that a Type describes at run time. FillRoot decides whether
 * the root fits, then starts a recursion in which Fill switches on the kind of the target, and
 * lists, maps and records come back to Fill for their parts. Values that refer to objects are
 * looked up in the graph at each use. A depth limit and an allowance drawn from the stream's
 * length stop cycles and repeated copies with a FormatError, whereas a root that does not fit
 * gives false.
 */
#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/storage/nrbf/standard_forms.h"
#include "engine/storage/nrbf_mapping.h"

namespace engine::nrbf {
namespace {

using Kind = Type::Kind;

constexpr int MAX_DEPTH = 64;

// Shared objects are copied into every field that refers to them, so a small stream could stand for a vast record.
constexpr size_t BASE_ALLOWANCE = 1 << 20;
constexpr size_t ALLOWANCE_PER_BYTE = 64;
// A record type with three fields costs 32 * (1 + 3) = 128 each time it is filled.
constexpr size_t COST_OF_A_VALUE = 32;

[[noreturn]] void Refuse(std::string_view reason) {
  throw FormatError(fmt::format("The object stream does not fit the record: {}", reason));
}

template <class T>
T Primitive(const Value& value) {
  // The held alternative has to match exactly; an integer is not taken for a bool.
  if (const T* held = std::get_if<T>(&value)) return *held;
  Refuse("a value of another type");
}

// Whole numbers are accepted for floating-point fields; beyond 2^53 they may be rounded.
double Number(const Value& value) {
  const int64_t* integer = std::get_if<int64_t>(&value);
  return integer ? static_cast<double>(*integer) : Primitive<double>(value);
}

const Value& At(const Instance& instance, const char* member) {
  if (const Value* value = instance.Find(member)) return *value;
  Refuse(fmt::format("the member {} is missing", member));
}

/// An automatic property is stored under the name of its hidden field.
const Value* FindMember(const Instance& instance, const Field& field) {
  const Value* value = instance.Find(field.name);
  return value ? value : instance.Find(fmt::format("<{}>k__BackingField", field.name));
}

// Without a comma, find gives npos and the whole name stays. "Game, Version=1.2" becomes "Game".
std::string_view WithoutVersion(std::string_view library) { return library.substr(0, library.find(',')); }

/// Fills one record from a graph.
class RecordFiller {
 public:
  // The whole stream is read here, so a malformed one throws before the record is touched.
  RecordFiller(std::string_view bytes, NrbfMatch match)
      : m_graph(Read(bytes)), m_match(match), m_allowance(BASE_ALLOWANCE + ALLOWANCE_PER_BYTE * bytes.size()) {}

  // False leaves the record untouched, but an exception from FillRecord can leave it partly
  // filled.
  bool FillRoot(const Type& type, void* record) {
    const auto* root = std::get_if<Instance>(&m_graph.objects.at(m_graph.root));
    if (!root || !IsOfClass(*root, type)) return false;
    const auto isThere = [&](const Field& field) {
      // Custom fields get no value from the stream, so their absence does not count against the
      // root.
      return field.type().kind == Kind::Custom || FindMember(*root, field);
    };
    // A type with a noted class was identified by that class and may lack members. Without a note,
    // having all the members is the only sign that the root fits.
    if (!type.FindNote<ClassName>() && !std::ranges::all_of(type.fields, isThere)) return false;
    FillRecord(type, record, *root, 0);
    return true;
  }

 private:
  bool IsOfClass(const Instance& instance, const Type& type) const {
    const ClassName* noted = type.FindNote<ClassName>();
    const ClassName& stated = instance.layout->className;
    // A type without a note accepts any class.
    return !noted || (noted->name == stated.name && (m_match == NrbfMatch::Class ||
                                                     WithoutVersion(noted->library) == WithoutVersion(stated.library)));
  }

  void Spend(size_t bytes) {
    if (bytes > m_allowance) Refuse("it repeats itself too often");
    m_allowance -= bytes;
  }

  void Fill(const Type& type, void* target, const Value& value, int depth) {
    if (depth > MAX_DEPTH) Refuse("it is nested too deeply");
    Spend(COST_OF_A_VALUE * (1 + type.fields.size()));
    // Done before the test for null, so a null leaves the target as clear made it.
    if (type.clear) type.clear(target);
    if (std::holds_alternative<std::monostate>(value)) return;
    switch (type.kind) {
      case Kind::Bool:
        *static_cast<bool*>(target) = Primitive<bool>(value);
        return;
      case Kind::Integer:
      case Kind::Enum:
        return FillInteger(type, target, value);
      case Kind::Float:
        *static_cast<float*>(target) = static_cast<float>(Number(value));
        return;
      case Kind::Double:
        *static_cast<double*>(target) = Number(value);
        return;
      case Kind::Text:
        // Charged by length on each copy, since many fields may refer to one string.
        return Spend((*static_cast<std::string*>(target) = m_graph.Get<std::string>(value)).size());
      case Kind::List:
        for (const Value& item : ListItems(value)) Fill(type.element(), type.add(target, {}), item, depth + 1);
        return;
      case Kind::Map:
        return FillMap(type, target, m_graph.Get<Instance>(value), depth + 1);
      case Kind::Optional:
        // An optional is no level of the graph, so the depth stays. Null has returned above, so
        // nothing is added for it.
        return Fill(type.element(), type.add(target, {}), value, depth);
      case Kind::Record:
        return FillRecord(type, target, m_graph.Get<Instance>(value), depth + 1);
      case Kind::Custom:
        return;
    }
  }

  void FillInteger(const Type& type, void* target, const Value& value) const {
    // An enumeration may come as a bare integer or as an object that wraps it in one member; both
    // end up as the same number.
    const Value& number = std::holds_alternative<Id>(value) ? At(m_graph.Get<Instance>(value), ENUM_VALUE) : value;
    if (!type.setInteger(target, Primitive<int64_t>(number))) Refuse("a number is out of range");
  }

  /// A plain array, or the part of a list's array that is in use.
  std::span<const Value> ListItems(const Value& value) const {
    // Read has checked all references, so at() finds the object. The span points into the graph,
    // which stays unchanged while filling.
    if (const auto* array = std::get_if<Array>(&m_graph.objects.at(Primitive<Id>(value)))) return array->items;
    const auto& list = m_graph.Get<Instance>(value);
    const std::span items = m_graph.Get<Array>(At(list, LIST_ITEMS)).items;
    const auto size = Primitive<int64_t>(At(list, LIST_SIZE));
    // The array may have spare room: with 8 slots and a size of 3, only the first 3 are items.
    if (size < 0 || size > std::ssize(items)) Refuse("a list is longer than its array");
    return items.first(size);
  }

  void FillMap(const Type& type, void* map, const Instance& dictionary, int depth) {
    // Since missing pairs mean an empty map below, this member is what tells a dictionary from
    // some other object.
    if (!dictionary.Find(MAP_HASH_SIZE)) Refuse("a dictionary was expected");
    // A dictionary that never held anything has no array.
    const Value* pairs = dictionary.Find(MAP_PAIRS);
    if (!pairs || std::holds_alternative<std::monostate>(*pairs)) return;
    for (const Value& item : m_graph.Get<Array>(*pairs).items) {
      const auto& pair = m_graph.Get<Instance>(item);
      // The key is filled through a callback handed to type.add, and the value then goes to the
      // place that add returns.
      const auto fillKey = [&](void* key) { Fill(type.key(), key, At(pair, PAIR_KEY), depth); };
      Fill(type.element(), type.add(map, fillKey), At(pair, PAIR_VALUE), depth);
    }
  }

  void FillRecord(const Type& type, void* record, const Instance& instance, int depth) {
    if (!IsOfClass(instance, type)) Refuse(fmt::format("the unknown class {}", instance.layout->className.name));
    // Looking up members scans the instance, so a wide one costs more even if few of its members
    // are wanted.
    Spend(instance.values.size());
    for (const Field& field : type.fields) {
      // A field without a member keeps what it held, and members without a field are ignored.
      if (const Value* value = FindMember(instance, field)) Fill(field.type(), field.In(record), *value, depth);
    }
  }

  Graph m_graph;
  NrbfMatch m_match;
  size_t m_allowance;
};

}  // namespace
}  // namespace engine::nrbf

namespace engine {

bool MapFromNrbf(const Type& type, void* record, std::string_view bytes, NrbfMatch match) {
  return nrbf::RecordFiller(bytes, match).FillRoot(type, record);
}

}  // namespace engine
