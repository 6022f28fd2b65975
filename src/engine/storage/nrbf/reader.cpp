/*
 * Decodes a byte stream in one forward pass into a graph keyed by the stream's own ids. After the
 * header, each top-level record is read to its end, and class and array records read their values
 * recursively, which may bring in further objects. A nested object goes into the same map and
 * leaves only its id in the value that holds it. References are collected on the way and checked
 * after the end record. Nesting depth and an allowance that grows with the input bound the work,
 * and whatever breaks a rule throws FormatError.
 */
#include <charconv>
#include <cstring>

#include <fmt/format.h>

#include "engine/storage/nrbf/graph.h"
#include "engine/storage/nrbf/wire.h"

namespace engine::nrbf {
namespace {

// Reading recurses for each nested object, so this bounds the call stack.
constexpr int MAX_DEPTH = 64;
// Five bytes of seven bits give 35 bits, enough for any 32-bit length.
constexpr int MAX_LENGTH_BYTES = 5;

// A few bytes can claim a huge run of nulls or repeat a long library name, so what they stand for is rationed.
constexpr size_t BASE_ALLOWANCE = 1 << 20;
// A stream of 1,000 bytes may spend 1,048,576 + 64,000 = 1,112,576 bytes.
constexpr size_t ALLOWANCE_PER_BYTE = 64;

[[noreturn]] void Refuse(std::string_view reason) { throw FormatError(fmt::format("Bad object stream: {}", reason)); }

/// Turns the records of one stream into a graph.
class Reader {
 public:
  explicit Reader(std::string_view bytes)
      : m_rest(bytes), m_allowance(BASE_ALLOWANCE + ALLOWANCE_PER_BYTE * bytes.size()) {}

  Graph ReadStream() {
    if (Take<Record>() != Record::SerializationHeader) Refuse("no header");
    m_graph.root = Take<Id>();
    Take<int32_t>();
    // The operands run left to right, so the major version is taken from the stream before the
    // minor one.
    if (Take<int32_t>() != MAJOR_VERSION || Take<int32_t>() != MINOR_VERSION) Refuse("unknown version");

    for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) ReadObject(record, 0);

    // A reference may point to an object further on, so none can be checked until all are read.
    // The root is checked with them, which lets later code look it up with at().
    m_references.push_back(m_graph.root);
    for (const Id id : m_references) {
      if (!m_graph.objects.contains(id)) Refuse("a reference to nothing");
    }
    // A member is not moved on return by itself. The move empties the reader, so it serves for one
    // stream.
    return std::move(m_graph);
  }

 private:
  std::string_view TakeBytes(size_t count) {
    // Comparing with what is left, rather than adding to a position, cannot overflow whatever
    // count the stream claims.
    if (count > m_rest.size()) Refuse("it ends too early");
    const std::string_view bytes = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return bytes;
  }

  template <class T>
  T Take() {
    // Copied because the stream aligns nothing. Any bit pattern is accepted, so an enum may come
    // out with a value that has no name, and callers have to refuse those.
    T value;
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  // The result can be as large as INT32_MAX and is not compared with the remaining input, so
  // callers spend allowance before they allocate by it.
  size_t TakeCount() {
    const auto count = Take<int32_t>();
    if (count < 0) Refuse("a negative count");
    return count;
  }

  std::string TakeText() {
    uint64_t length = 0;
    for (int i = 0; i < MAX_LENGTH_BYTES; ++i) {
      const auto byte = Take<uint8_t>();
      // The bytes AC 02 give 44 + (2 << 7) = 300. The cast to 64 bits matters for the fifth byte,
      // whose shift of 28 would push bits out of 32.
      length |= static_cast<uint64_t>(byte & ~LENGTH_CONTINUES) << (i * LENGTH_BITS);
      if (!(byte & LENGTH_CONTINUES)) return std::string(TakeBytes(length));
    }
    Refuse("an endless text length");
  }

  void Spend(size_t bytes) {
    // Checked before subtracting, as the unsigned allowance would otherwise wrap round to a huge
    // one.
    if (bytes > m_allowance) Refuse("it claims far more than it holds");
    m_allowance -= bytes;
  }

  std::string TakeLibrary() {
    const auto found = m_libraries.find(Take<int32_t>());
    if (found == m_libraries.end()) Refuse("an unknown library");
    // Each use copies the name, though the stream spends only four bytes on it.
    Spend(found->second.size());
    return found->second;
  }

  /// Libraries may be declared before any record.
  Record NextRecord() {
    auto record = Take<Record>();
    for (; record == Record::BinaryLibrary; record = Take<Record>()) {
      const auto id = Take<int32_t>();
      m_libraries[id] = TakeText();
    }
    return record;
  }

  /// One UTF-8 character, whose first byte starts with as many ones as it has bytes.
  int64_t TakeCharacter() {
    constexpr int MAX_BYTES = 4;
    constexpr int BITS_PER_FOLLOWER = 6;
    const auto lead = Take<uint8_t>();
    // For C3 A9 the lead has two ones, so 3 is kept from it, and (3 << 6) | 41 = 233. No leading
    // one is plain ASCII and reads no followers; exactly one marks a follower, which cannot start
    // a character.
    const int length = std::countl_one(lead);
    if (length == 1 || length > MAX_BYTES) Refuse("a bad character");
    int64_t code = lead & (UINT8_MAX >> length);
    for (int i = 1; i < length; ++i) code = code << BITS_PER_FOLLOWER | Take<uint8_t>() % (1 << BITS_PER_FOLLOWER);
    return code;
  }

  double TakeDecimal() {
    const std::string digits = TakeText();
    double value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) Refuse("a bad decimal");
    return value;
  }

  Value TakePrimitive(PrimitiveType type) {
    // clang-format off
    switch (type) {
      case PrimitiveType::Boolean: return Take<uint8_t>() != 0;
      case PrimitiveType::Byte:    return int64_t{Take<uint8_t>()};
      case PrimitiveType::SByte:   return int64_t{Take<int8_t>()};
      case PrimitiveType::Int16:   return int64_t{Take<int16_t>()};
      case PrimitiveType::UInt16:  return int64_t{Take<uint16_t>()};
      case PrimitiveType::Int32:   return int64_t{Take<int32_t>()};
      case PrimitiveType::UInt32:  return int64_t{Take<uint32_t>()};
      case PrimitiveType::Single:  return double{Take<float>()};
      case PrimitiveType::Double:  return Take<double>();
      case PrimitiveType::Char:    return TakeCharacter();
      case PrimitiveType::Decimal: return TakeDecimal();
      // Unsigned 64-bit numbers keep their bits, so the largest one is held as -1.
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: return Take<int64_t>();
    }
    // clang-format on
    Refuse("an unknown primitive type");
  }

  void TakeTypeDetails(SlotType& type) {
    // The kind was taken as a raw byte, and this is where values beyond the enum are stopped.
    if (type.kind > BinaryType::PrimitiveArray) Refuse("an unknown member type");
    if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) {
      type.primitive = Take<PrimitiveType>();
    }
    if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) type.className.name = TakeText();
    if (type.kind == BinaryType::Class) type.className.library = TakeLibrary();
  }

  /// Without declared types every member is taken to be a record, which is all that a reader without the class can do.
  std::shared_ptr<const Layout> TakeLayout(Record record) {
    auto layout = std::make_shared<Layout>();
    layout->className.name = TakeText();
    for (size_t count = TakeCount(); count > 0; --count) {
      // An empty name costs the stream one byte but a whole Member in memory, so members are paid
      // for one by one.
      Spend(sizeof(Member));
      layout->members.push_back({TakeText()});
    }
    if (record == Record::ClassWithMembersAndTypes || record == Record::SystemClassWithMembersAndTypes) {
      // The stream lists the kinds of all members first and then the details of those that have
      // any, hence two passes. The class's own library follows both.
      for (Member& member : layout->members) member.type.kind = Take<BinaryType>();
      for (Member& member : layout->members) TakeTypeDetails(member.type);
    }
    if (record == Record::ClassWithMembersAndTypes || record == Record::ClassWithMembers) {
      layout->className.library = TakeLibrary();
    }
    return layout;
  }

  template <class TypeAt>
  std::vector<Value> TakeValues(size_t count, const TypeAt& typeAt, int depth) {
    // Paid before the vector is allocated, since the count comes straight from the stream. A count
    // of at most INT32_MAX keeps the product within 64 bits.
    Spend(count * sizeof(Value));
    std::vector<Value> values(count);
    for (size_t i = 0; i < count;) {
      const SlotType& type = typeAt(i);
      // A primitive slot holds bare bytes with no record byte in front, so it must not reach
      // NextRecord.
      if (type.kind == BinaryType::Primitive) {
        values[i++] = TakePrimitive(type.primitive);
        continue;
      }
      const Record record = NextRecord();
      if (record == Record::ObjectNullMultiple256 || record == Record::ObjectNullMultiple) {
        const size_t nulls = record == Record::ObjectNullMultiple ? TakeCount() : Take<uint8_t>();
        // A run of nulls fills several slots, which are already empty and are just skipped. At
        // slot 4 of 10, a run of 6 ends the loop and one of 7 is refused.
        if (nulls > count - i) Refuse("too many nulls");
        i += nulls;
      } else {
        values[i++] = ReadValue(record, depth);
      }
    }
    return values;
  }

  Value ReadValue(Record record, int depth) {
    if (record == Record::ObjectNull) return {};
    if (record == Record::MemberPrimitiveTyped) return TakePrimitive(Take<PrimitiveType>());
    // Only the id is kept, so cycles need no care here; the list lets ReadStream check it at the
    // end.
    if (record == Record::MemberReference) return m_references.emplace_back(Take<Id>());
    return ReadObject(record, depth + 1);
  }

  Instance TakeInstance(const std::shared_ptr<const Layout>& layout, int depth) {
    const auto typeAt = [&](size_t i) -> const SlotType& { return layout->members[i].type; };
    return {layout, TakeValues(layout->members.size(), typeAt, depth)};
  }

  Array TakeItems(size_t count, const SlotType& type, int depth) {
    const auto typeAt = [&](size_t) -> const SlotType& { return type; };
    return {type, TakeValues(count, typeAt, depth)};
  }

  Array TakeBinaryArray(int depth) {
    const auto shape = Take<ArrayShape>();
    const size_t rank = TakeCount();
    if (shape > ArrayShape::RectangularOffset || rank == 0) Refuse("an unknown array shape");
    uint64_t count = 1;
    for (size_t i = 0; i < rank; ++i) {
      // Both factors are at most INT32_MAX, so the product fits 64 bits before it is checked.
      // Sizes 3 and 4 give 12 items in one run.
      count *= TakeCount();
      if (count > INT32_MAX) Refuse("an array that is too long");
    }
    // Shapes with offsets carry a lower bound for each dimension, which flattening drops.
    if (shape >= ArrayShape::SingleOffset) TakeBytes(rank * sizeof(int32_t));
    SlotType type{Take<BinaryType>()};
    TakeTypeDetails(type);
    return TakeItems(count, type, depth);
  }

  Object TakeContent(Record record, Id id, int depth) {
    switch (record) {
      case Record::BinaryObjectString:
        return TakeText();
      case Record::SystemClassWithMembers:
      case Record::ClassWithMembers:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes: {
        const auto layout = TakeLayout(record);
        // Registered before the values are read, because a nested instance of the same class may
        // already refer to this id for its layout.
        m_layouts.emplace(id, layout);
        return TakeInstance(layout, depth);
      }
      case Record::ClassWithId: {
        const auto found = m_layouts.find(Take<Id>());
        if (found == m_layouts.end()) Refuse("an unknown class");
        return TakeInstance(found->second, depth);
      }
      case Record::BinaryArray:
        return TakeBinaryArray(depth);
      case Record::ArraySingleObject:
        return TakeItems(TakeCount(), {BinaryType::Object}, depth);
      case Record::ArraySingleString:
        return TakeItems(TakeCount(), {BinaryType::String}, depth);
      case Record::ArraySinglePrimitive: {
        // Taken in its own statement: as two arguments of one call, the count and the type could
        // be read in either order.
        const size_t count = TakeCount();
        return TakeItems(count, {BinaryType::Primitive, Take<PrimitiveType>()}, depth);
      }
      default:
        Refuse("an unexpected record");
    }
  }

  Id ReadObject(Record record, int depth) {
    if (depth > MAX_DEPTH) Refuse("it is nested too deeply");
    const auto id = Take<Id>();
    // The content is read before the insertion, so nested objects enter the map ahead of the one
    // that holds them.
    if (!m_graph.objects.emplace(id, TakeContent(record, id, depth)).second) Refuse("two objects with one id");
    return id;
  }

  std::string_view m_rest;
  size_t m_allowance;
  Graph m_graph;
  std::map<int32_t, std::string> m_libraries;
  // Keyed by the object that first spelled the class out, which is how ClassWithId names it.
  std::map<Id, std::shared_ptr<const Layout>> m_layouts;
  std::vector<Id> m_references;
};

}  // namespace

// Texts are copied out of the bytes, so the graph may outlive them.
Graph Read(std::string_view bytes) { return Reader(bytes).ReadStream(); }

}  // namespace engine::nrbf
