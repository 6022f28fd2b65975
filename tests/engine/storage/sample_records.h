/*
 * Supplies the records that the JSON and NRBF tests and fuzzers share. Describe lists the fields
 * once for both codecs, the class name note serves NRBF, and the defaulted comparison lets a test
 * check a whole round trip at once.
 */
#pragma once

#include "engine/storage/json_mapping.h"
#include "engine/storage/nrbf_mapping.h"

namespace test {

enum class Fruit { Apple, Melon = 7 };

struct Crate {
  static void Describe(engine::Fields<Crate>& fields) {
    fields.Note(engine::nrbf::ClassName{"Market.Cargo+Crate", "Market"});
    fields.Optional("fruit", &Crate::fruit);
    fields.Optional("count", &Crate::count);
  }
  bool operator==(const Crate&) const = default;

  Fruit fruit = Fruit::Apple;
  // Not zero, so a missing key, which gives 255, differs from a stored 0.
  int count = 255;
};

/// A record with a field of every kind, its own included.
struct Cargo {
  static void Describe(engine::Fields<Cargo>& fields) {
    fields.Note(engine::nrbf::ClassName{"Market.Cargo", "Market"});
    fields.Optional("name", &Cargo::name);
    fields.Optional("isFull", &Cargo::isFull);
    fields.Optional("size", &Cargo::size);
    fields.Optional("crc", &Cargo::crc);
    fields.Optional("position", &Cargo::position);
    fields.Optional("spare", &Cargo::spare);
    fields.Optional("marks", &Cargo::marks);
    fields.Optional("tags", &Cargo::tags);
    fields.Optional("crates", &Cargo::crates);
    fields.Optional("towed", &Cargo::towed);
  }
  bool operator==(const Cargo&) const = default;

  std::string name;
  bool isFull = false;
  int64_t size = 0;
  uint32_t crc = 0;
  engine::Vec3 position{0};
  std::optional<Crate> spare;
  std::vector<int> marks;
  std::vector<std::string> tags;
  std::vector<std::pair<std::string, Crate>> crates;
  std::vector<Cargo> towed;
};

// Values that a careless codec would change: a size that a double cannot hold exactly, a crc
// beyond the signed 32-bit range, quotes, a line break and multi-byte text, a repeated tag, and
// crates whose order is not alphabetical. The towed dinghy leaves most fields at their defaults.
inline Cargo FullCargo() {
  return {.name = "船 \"one\"\n",
          .isFull = true,
          .size = -9'000'000'000'000'000'001,
          .crc = 0xFFFFFFFE,
          .position = {0.1f, -2, 1e-7f},
          .spare = Crate{Fruit::Melon, 3},
          .marks = {1, -2},
          .tags = {"a", std::string(300, 'b'), "a"},
          .crates = {{"zebra", {Fruit::Melon, 1}}, {"ant", {}}},
          .towed = {Cargo{.name = "dinghy", .spare = Crate{}}}};
}

}  // namespace test
