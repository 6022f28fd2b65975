/*
 * Serialises what a graph's root reaches, driven by a queue of ids. Instances and arrays met as
 * values are mostly written as references and queued for the top level, while value types, and
 * strings not yet numbered, are written in place. One counter numbers objects and libraries alike,
 * and the maps remember what has been numbered, declared or laid out, so that later uses can refer
 * back. Because of this, the order of the calls that draw numbers and append bytes shapes the
 * stream.
 */
#include <queue>

#include "engine/storage/nrbf/graph.h"
#include "engine/storage/nrbf/wire.h"

namespace engine::nrbf {
namespace {

/// Turns a graph into the records of one stream.
class Writer {
 public:
  explicit Writer(const Graph& graph) : m_graph(graph) {}

  std::string WriteStream() {
    // Scheduling the root here gives it number 1 and puts it in the queue that the loop below
    // drains.
    Put(Record::SerializationHeader, Schedule(m_graph.root), NO_HEADER_ID, MAJOR_VERSION, MINOR_VERSION);
    // Writing an object may queue more, so the loop ends only when nothing new is reached. An id
    // stays at the front until its object is written.
    for (; !m_waiting.empty(); m_waiting.pop()) {
      WriteObject(m_graph.objects.at(m_waiting.front()), m_numbers.at(m_waiting.front()));
    }
    Put(Record::MessageEnd);
    return std::move(m_bytes);
  }

 private:
  // Each argument is appended in order with the width of its own type, so callers cast to the
  // exact type that the stream expects.
  template <class... T>
  void Put(T... values) {
    (m_bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }

  void PutText(std::string_view text) {
    size_t length = text.size();
    // For 300 the first byte is the low eight bits of 300 | 80 hex, which is AC, and 300 >> 7
    // leaves 02. The cast drops the higher bits.
    for (; length >= LENGTH_CONTINUES; length >>= LENGTH_BITS) Put(static_cast<uint8_t>(length | LENGTH_CONTINUES));
    Put(static_cast<uint8_t>(length));
    m_bytes += text;
  }

  // The value must hold the alternative that its type calls for; std::get throws otherwise, also
  // for a null in a primitive slot.
  void PutPrimitive(PrimitiveType type, const Value& value) {
    // clang-format off
    switch (type) {
      case PrimitiveType::Boolean: return Put(std::get<bool>(value));
      case PrimitiveType::Single:  return Put(static_cast<float>(std::get<double>(value)));
      case PrimitiveType::Double:  return Put(std::get<double>(value));
      // Signed and unsigned share a case because narrowing keeps the low bits: -1 as an Int16 or
      // UInt16 is FF FF.
      case PrimitiveType::Byte:
      case PrimitiveType::SByte:   return Put(static_cast<uint8_t>(std::get<int64_t>(value)));
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16:  return Put(static_cast<uint16_t>(std::get<int64_t>(value)));
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:  return Put(static_cast<uint32_t>(std::get<int64_t>(value)));
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: return Put(std::get<int64_t>(value));
      case PrimitiveType::Char:
      case PrimitiveType::Decimal: throw FormatError("Characters and decimals cannot be written to an object stream");
    }
    // clang-format on
  }

  int32_t Schedule(Id id) {
    // The number is fixed when an id is first met, so references can come before the object. The
    // same test keeps an id from being queued twice, which also ends cycles.
    if (!m_numbers.contains(id)) {
      m_numbers[id] = m_nextNumber++;
      m_waiting.push(id);
    }
    return m_numbers[id];
  }

  void DeclareLibrary(const std::string& library) {
    // An empty name marks a system class, which has no library to declare.
    if (library.empty() || m_libraries.contains(library)) return;
    m_libraries[library] = m_nextNumber;
    Put(Record::BinaryLibrary, m_nextNumber++);
    PutText(library);
  }

  void PutTypeDetails(const SlotType& type) {
    if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) Put(type.primitive);
    if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) PutText(type.className.name);
    // The library must have been declared by now, or at() throws; WriteLayout and WriteArray see
    // to it before they start their record.
    if (type.kind == BinaryType::Class) Put(m_libraries.at(type.className.library));
  }

  void WriteValue(const SlotType& type, const Value& value) {
    // Primitive slots take bare bytes, and all others start with a record byte, as the reader
    // expects.
    if (type.kind == BinaryType::Primitive) return PutPrimitive(type.primitive, value);
    if (std::holds_alternative<std::monostate>(value)) return Put(Record::ObjectNull);
    if (const Id* id = std::get_if<Id>(&value)) return WriteReference(*id);

    // The slot does not fix a type here, so the value carries its own. A Value does not remember
    // an integer's width, so 64 bits are used.
    const PrimitiveType boxed = std::holds_alternative<bool>(value)     ? PrimitiveType::Boolean
                                : std::holds_alternative<double>(value) ? PrimitiveType::Double
                                                                        : PrimitiveType::Int64;
    Put(Record::MemberPrimitiveTyped, boxed);
    PutPrimitive(boxed, value);
  }

  void WriteReference(Id id) {
    const Object& object = m_graph.objects.at(id);
    const Instance* instance = std::get_if<Instance>(&object);
    // The counter still moves on: at 7 the object becomes -7 and the next number is 8. A value
    // type used twice is written twice.
    if (instance && instance->layout->isValueType) {
      // Nothing can refer to a value, which its negative number says.
      WriteObject(object, -m_nextNumber++);
    } else if (std::holds_alternative<std::string>(object) && !m_numbers.contains(id)) {
      // The number is stored before writing, so the next use of this string becomes a reference.
      WriteObject(object, m_numbers[id] = m_nextNumber++);
    } else {
      Put(Record::MemberReference, Schedule(id));
    }
  }

  void WriteLayout(const Layout& layout, int32_t number) {
    const std::string& library = layout.className.library;
    // A library is a record of its own and cannot stand inside the class record, so all that the
    // layout names are declared first.
    DeclareLibrary(library);
    for (const Member& member : layout.members) DeclareLibrary(member.type.className.library);

    Put(library.empty() ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes, number);
    PutText(layout.className.name);
    Put(static_cast<int32_t>(layout.members.size()));
    for (const Member& member : layout.members) PutText(member.name);
    // The kinds of all members precede any details, and the class's library comes last, in the
    // order that TakeLayout reads them.
    for (const Member& member : layout.members) Put(member.type.kind);
    for (const Member& member : layout.members) PutTypeDetails(member.type);
    if (!library.empty()) Put(m_libraries.at(library));
  }

  void WriteInstance(const Instance& instance, int32_t number) {
    const Layout& layout = *instance.layout;
    // Layouts are told apart by address, so equal ones held separately are each written in full.
    // If the layout is known, emplace changes nothing and gives the number of its first instance.
    const auto [first, isFirst] = m_firstInstances.emplace(&layout, number);
    if (isFirst) {
      WriteLayout(layout, number);
    } else {
      Put(Record::ClassWithId, number, first->second);
    }
    // Values carry no names and match the layout by position; at() throws if there are fewer
    // values than members.
    for (size_t i = 0; i < layout.members.size(); ++i) WriteValue(layout.members[i].type, instance.values.at(i));
  }

  void WriteArray(const Array& array, int32_t number) {
    constexpr int32_t RANK = 1;
    const SlotType& type = array.itemType;
    const auto length = static_cast<int32_t>(array.items.size());
    if (type.kind == BinaryType::Primitive) {
      Put(Record::ArraySinglePrimitive, number, length, type.primitive);
    } else if (type.kind == BinaryType::String || type.kind == BinaryType::Object) {
      Put(type.kind == BinaryType::String ? Record::ArraySingleString : Record::ArraySingleObject, number, length);
    } else {
      DeclareLibrary(type.className.library);
      // Relies on the order of BinaryType, where the kinds from ObjectArray on are themselves
      // arrays, making this an array of arrays.
      const ArrayShape shape = type.kind >= BinaryType::ObjectArray ? ArrayShape::Jagged : ArrayShape::Single;
      Put(Record::BinaryArray, number, shape, RANK, length, type.kind);
      PutTypeDetails(type);
    }
    for (const Value& item : array.items) WriteValue(type, item);
  }

  void WriteObject(const Object& object, int32_t number) {
    if (const auto* instance = std::get_if<Instance>(&object)) return WriteInstance(*instance, number);
    if (const auto* array = std::get_if<Array>(&object)) return WriteArray(*array, number);
    Put(Record::BinaryObjectString, number);
    PutText(std::get<std::string>(object));
  }

  const Graph& m_graph;
  std::string m_bytes;
  // Shared by objects and libraries, so their numbers do not collide.
  int32_t m_nextNumber = 1;
  std::map<Id, int32_t> m_numbers;
  std::map<std::string, int32_t> m_libraries;
  // The keys stay valid because the graph's instances hold their layouts.
  std::map<const Layout*, int32_t> m_firstInstances;
  std::queue<Id> m_waiting;
};

}  // namespace

std::string Write(const Graph& graph) { return Writer(graph).WriteStream(); }

}  // namespace engine::nrbf
