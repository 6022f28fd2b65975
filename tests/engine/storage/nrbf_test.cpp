/*
 * Checks the NRBF codec on streams assembled record by record from small helpers. Each helper
 * returns the bytes of one piece, Stream adds the header and the end record, and the result goes
 * to FromNrbf or nrbf::Read, or is compared with what ToNrbf wrote. Ids tie the records together,
 * so an id in a reference must match the one given to its object.
 */
#include "sample_records.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using test::Cargo;

// Streams are spelt out by hand, so that the codec is checked against the published format and not against itself.
std::string Bytes(std::initializer_list<uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }
// Copies the bytes as they lie in memory, which matches the little-endian format only on a
// little-endian machine.
std::string Int(int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
// The format stores lengths in groups of seven bits, so this single length byte holds only for
// texts under 128 bytes.
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }
std::string Reference(int id) { return Bytes({9}) + Int(id); }
std::string String(int id, const std::string& text) { return Bytes({6}) + Int(id) + Text(text); }
// The header is 17 bytes: the record type, then the root id 1, the header id -1 and the version
// 1.0. The object with id 1 must therefore be the root.
std::string Stream(const std::string& records) {
  return Bytes({0}) + Int(1) + Int(-1) + Int(1) + Int(0) + records + Bytes({11});
}
// The library takes id 2, which class records repeat after their member types.
std::string Library(const std::string& name) { return Bytes({12}) + Int(2) + Text(name); }

struct Balances {
  static void Describe(Fields<Balances>& fields) {
    fields.Note(nrbf::ClassName{"Tuvo.WalletData", "Game"});
    fields.Optional("diamondCount", &Balances::diamonds);
    fields.Optional("keyCount", &Balances::keys);
  }
  int diamonds = 0;
  int keys = 0;
};

struct Purse {
  static void Describe(Fields<Purse>& fields) {
    fields.Note(nrbf::ClassName{"Tuvo.CharacterWalletData", "Game"});
    fields.Optional("walletData", &Purse::balances);
    fields.Optional("dataPath", &Purse::folder);
    // Two member names share one field, so both are written from it, the second as a reference to
    // the first one's string.
    fields.Optional("ObjectDataBase`1+dataPath", &Purse::folder);
  }
  std::optional<Balances> balances;
  std::string folder;
};

// The root lists three members typed class, string, string. Its wallet is only a reference to id 3
// and follows after the root is complete; the path is spelt out once as id 4 and then referred to.
// The wallet's two members are 32-bit integers, 300 and 4.
std::string PurseStream(const std::string& library) {
  return Stream(Library(library) + Bytes({5}) + Int(1) + Text("Tuvo.CharacterWalletData") + Int(3) +
                Text("walletData") + Text("dataPath") + Text("ObjectDataBase`1+dataPath") + Bytes({4, 1, 1}) +
                Text("Tuvo.WalletData") + Int(2) + Int(2) + Reference(3) + String(4, "/saves") + Reference(4) +
                Bytes({5}) + Int(3) + Text("Tuvo.WalletData") + Int(2) + Text("diamondCount") + Text("keyCount") +
                Bytes({0, 0, 8, 8}) + Int(2) + Int(300) + Int(4));
}

TEST(Nrbf, WritesTheWalletByteForByte) { EXPECT_EQ(ToNrbf(Purse{Balances{300, 4}, "/saves"}), PurseStream("Game")); }

TEST(Nrbf, ReadsTheWalletAndIgnoresATail) {
  const Purse purse = FromNrbf<Purse>(PurseStream("Game") + "old tail").value();
  EXPECT_EQ(purse.balances.value().diamonds, 300);
  EXPECT_EQ(purse.balances.value().keys, 4);
  // An empty optional stays empty here, whereas ToJson by default writes one out as zeros.
  EXPECT_FALSE(FromNrbf<Purse>(ToNrbf(Purse())).value().balances);
}

TEST(Nrbf, ARootOfAnotherClassIsNone) {
  EXPECT_FALSE(FromNrbf<Cargo>(PurseStream("Game")));
  // Only the class name counts by default. With ClassAndLibrary the library must match as well,
  // but a version after the comma does not matter.
  EXPECT_TRUE(FromNrbf<Purse>(PurseStream("Other")));
  EXPECT_FALSE(FromNrbf<Purse>(PurseStream("Other"), NrbfMatch::ClassAndLibrary));
  EXPECT_TRUE(FromNrbf<Purse>(PurseStream("Game, Version=2.0.0.0"), NrbfMatch::ClassAndLibrary));
}

// The 300-byte tag needs a length prefix of two bytes, which the hand-written streams do not
// cover.
TEST(Nrbf, RecordsComeBackFieldForField) { EXPECT_EQ(FromNrbf<Cargo>(ToNrbf(test::FullCargo())), test::FullCargo()); }

struct Catalogue {
  // Without a class name note a root is accepted by its members alone, so Any.Name passes and a
  // stream that has no Shelves gives none.
  static void Describe(Fields<Catalogue>& fields) { fields.Optional("Shelves", &Catalogue::shelves); }
  std::vector<std::pair<std::string, std::vector<std::string>>> shelves;
};

TEST(Nrbf, ReadsStandardCollectionsByMemberNamesAlone) {
  // The unknown member extra is a char whose é takes two bytes in UTF-8; the reader must measure
  // it to find the reference behind it.
  const std::string root = Bytes({5}) + Int(1) + Text("Any.Name") + Int(2) + Text("extra") +
                           Text("<Shelves>k__BackingField") + Bytes({0, 3, 3}) + Text("Dictionary") + Int(2) + "é" +
                           Reference(3);
  // HashSize is 3 though there are two pairs, so the count has to come from the array of pairs.
  const std::string dictionary =
      Bytes({4}) + Int(3) + Text("Dictionary") + Int(4) + Text("Version") + Text("Comparer") + Text("HashSize") +
      Text("KeyValuePairs") + Bytes({0, 2, 0, 3, 8, 8}) + Text("Pair[]") + Int(2) + Bytes({10}) + Int(3) + Reference(4);
  // The first pair spells out its layout under id -5, and the second, id -8, borrows that layout
  // by id. Its null list comes back as an empty one.
  const std::string pairs = Bytes({7}) + Int(4) + Bytes({0}) + Int(1) + Int(2) + Bytes({3}) + Text("Pair") +
                            Bytes({4}) + Int(-5) + Text("Pair") + Int(2) + Text("key") + Text("value") + Bytes({1, 3}) +
                            Text("List") + String(6, "z") + Reference(7) + Bytes({1}) + Int(-8) + Int(-5) +
                            String(9, "a") + Bytes({10});
  const std::string list = Bytes({4}) + Int(7) + Text("List") + Int(3) + Text("_items") + Text("_size") +
                           Text("_version") + Bytes({6, 0, 0, 8, 8}) + Reference(10) + Int(2) + Int(2);
  // The array has four places: x, a reference to the key z, and one record that stands for two
  // nulls. The list's _size of 2 cuts it to x and z.
  const std::string items = Bytes({17}) + Int(10) + Int(4) + String(11, "x") + Reference(6) + Bytes({13, 2});

  const auto catalogue = FromNrbf<Catalogue>(Stream(Library("Tool") + root + dictionary + pairs + list + items));
  EXPECT_EQ(catalogue.value().shelves, (decltype(Catalogue::shelves){{"z", {"x", "z"}}, {"a", {}}}));
  EXPECT_FALSE(FromNrbf<Catalogue>(PurseStream("Game")));
}

TEST(Nrbf, RefusesEveryTruncation) {
  const std::string whole = ToNrbf(test::FullCargo());
  // The longest prefix lacks just the end record, so even complete data without its end is
  // refused.
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(nrbf::Read(whole.substr(0, length)), FormatError) << length;
  }
}

TEST(Nrbf, RefusesStreamsThatWouldExhaustMemoryOrStack) {
  const auto array = [](int id, int length) { return Bytes({16}) + Int(id) + Int(length); };
  std::string nested;
  for (int id = 1; id < 100'000; ++id) nested += array(id, 1);
  // In turn: 14 bytes of records that claim 2^31-1 nulls, a negative length, 99,999 arrays inside
  // one another, and a reference to an id that nothing defines.
  for (const std::string& records :
       {array(1, INT32_MAX) + Bytes({14}) + Int(INT32_MAX), array(1, -1), nested, array(1, 1) + Reference(99)}) {
    EXPECT_THROW(nrbf::Read(Stream(records)), FormatError);
  }

  // Each cargo tows the next one twice: a kilobyte that stands for 2^40 records, and one that tows itself.
  const auto towing = [&](int id, int next) {
    const std::string head = id == 1 ? Bytes({4}) + Int(1) + Text("Market.Cargo") + Int(1) + Text("towed") + Bytes({2})
                                     : Bytes({1}) + Int(id) + Int(1);
    // Array ids start at 1000 to stay clear of the cargo ids 1 to 41. Without a next cargo the
    // member is null.
    return head + (next ? array(1000 + id, 2) + Reference(next) + Reference(next) : Bytes({10}));
  };
  std::string doubling;
  for (int id = 1; id <= 40; ++id) doubling += towing(id, id + 1);
  EXPECT_THROW(FromNrbf<Cargo>(Stream(doubling + towing(41, 0))), FormatError);
  EXPECT_THROW(FromNrbf<Cargo>(Stream(towing(1, 1))), FormatError);
  // Sharing as such is allowed: one cargo referred to twice becomes two copies.
  EXPECT_EQ(FromNrbf<Cargo>(Stream(towing(1, 2) + towing(2, 0))).value().towed.size(), 2u);
}

}  // namespace
}  // namespace engine
