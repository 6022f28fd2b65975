#pragma once

namespace engine::nrbf {

// The member names that the format's own collections and enumerations have.
constexpr const char* LIST_ITEMS = "_items";
constexpr const char* LIST_SIZE = "_size";
constexpr const char* LIST_VERSION = "_version";
constexpr const char* MAP_VERSION = "Version";
constexpr const char* MAP_COMPARER = "Comparer";
constexpr const char* MAP_HASH_SIZE = "HashSize";
constexpr const char* MAP_PAIRS = "KeyValuePairs";
constexpr const char* PAIR_KEY = "key";
constexpr const char* PAIR_VALUE = "value";
constexpr const char* ENUM_VALUE = "value__";

}  // namespace engine::nrbf
