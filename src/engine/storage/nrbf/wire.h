#pragma once

#include <bit>
#include <cstdint>

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they lie");

/// The byte that starts each record.
enum class Record : uint8_t {
  SerializationHeader,
  ClassWithId,
  SystemClassWithMembers,
  ClassWithMembers,
  SystemClassWithMembersAndTypes,
  ClassWithMembersAndTypes,
  BinaryObjectString,
  BinaryArray,
  MemberPrimitiveTyped,
  MemberReference,
  ObjectNull,
  MessageEnd,
  BinaryLibrary,
  ObjectNullMultiple256,
  ObjectNullMultiple,
  ArraySinglePrimitive,
  ArraySingleObject,
  ArraySingleString,
};

enum class ArrayShape : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

constexpr int32_t NO_HEADER_ID = -1;
constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t MINOR_VERSION = 0;

/// A text's length is written seven bits to a byte, lowest first; the eighth bit says that more follow.
constexpr int LENGTH_BITS = 7;
constexpr uint8_t LENGTH_CONTINUES = 0x80;

}  // namespace engine::nrbf
