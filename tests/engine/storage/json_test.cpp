/*
 * Checks the JSON mapping and the property list reader against literal texts and by round trips.
 * Records go out through ToJson and come back through FromJson or OverlayJson, both driven by the
 * fields that Cargo and Crate describe, and equality of the whole record decides. Unreadable input
 * has to end in FormatError.
 */
#include <bit>

#include "engine/storage/property_list.h"
#include "sample_records.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using test::Cargo;
using test::Crate;
using testing::HasSubstr;

TEST(Json, WritesEveryKeyInOrderOnOneLine) {
  const Cargo cargo{.name = "a", .position = {0.1f, -2, 3.5f}, .crates = {{"z", {test::Fruit::Melon, 1}}}};
  // Floats are written as their shortest single-precision text and keep a fraction: 0.1f gives
  // 0.1, -2 gives -2.0. The empty spare appears as zeros, not with Crate's default count of 255.
  EXPECT_EQ(ToJson(cargo), R"({"name":"a","isFull":false,"size":0,"crc":0,"position":{"x":0.1,"y":-2.0,"z":3.5},)"
                           R"("spare":{"fruit":0,"count":0},"marks":[],"tags":[],"crates":{"z":{"fruit":7,"count":1}},)"
                           R"("towed":[]})");
  EXPECT_THAT(ToJson(cargo, JsonAbsence::Null), HasSubstr(R"("spare":null)"));
}

TEST(Json, RecordsComeBackWithTheirMapsInFileOrder) {
  EXPECT_EQ(FromJson<Cargo>(ToJson(test::FullCargo())), test::FullCargo());
  const std::map<int, bool> numbered{{-1, true}, {20, false}};
  // JSON keys are strings, so -1 and 20 pass through text and must become integers again.
  EXPECT_EQ((FromJson<std::map<int, bool>>(ToJson(numbered))), numbered);
}

TEST(Json, FloatsComeBackExactly) {
  std::vector<float> values{7.038531e-26f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
  // Bit patterns below 0x7F800000 are the finite floats from 0 up; this walks about 21,000 of
  // them, denormals included, with the sign turned.
  for (uint32_t bits = 0; bits < 0x7F800000; bits += 100'003) values.push_back(-std::bit_cast<float>(bits));
  EXPECT_EQ(FromJson<std::vector<float>>(ToJson(values)), values);
}

TEST(Json, ValuesThatJsonLacksDoNotSpoilTheFile) {
  // The byte FF occurs in no UTF-8 text and comes back as U+FFFD; NaN and infinity come back as 0.
  const auto cargo = FromJson<Cargo>(ToJson(Cargo{.name = "a\xFF", .position = {NAN, ENDLESS, 1}}));
  EXPECT_EQ(cargo.name, "a\uFFFD");
  EXPECT_EQ(cargo.position, Vec3(0, 0, 1));
}

TEST(Json, TellsAMissingKeyFromADefaultOne) {
  // A leading byte order mark and an unknown key are both passed over.
  EXPECT_EQ(FromJson<Cargo>("\xEF\xBB\xBF{\"unknown\":[1,{}]}"), Cargo());
  EXPECT_EQ(FromJson<Cargo>(R"({"spare":null,"name":null,"tags":null})"), Cargo());
  // An empty object still makes the spare present, filled with Crate's own defaults, so count is
  // 255 here.
  EXPECT_EQ(FromJson<Cargo>(R"({"spare":{}})").spare, Crate());
}

TEST(Json, OverlayChangesOnlyWhatIsPresentOrNothing) {
  Cargo cargo = test::FullCargo();
  Cargo expected = cargo;
  expected.position.y = 5;
  expected.marks = {9};
  // Nested records merge key by key, lists are replaced whole, and 9.0 counts as the integer 9.
  OverlayJson(cargo, R"({"position":{"y":5},"marks":[9.0]})");
  EXPECT_EQ(cargo, expected);
  // The name is sound and comes first, but -1 does not fit the unsigned crc, so the name must not
  // change either.
  EXPECT_THROW(OverlayJson(cargo, R"({"name":"new","crc":-1})"), FormatError);
  EXPECT_EQ(cargo, expected);
}

TEST(Json, RefusesWhatDoesNotFit) {
  // The numbers lie just outside their fields: 2^64-1 for a signed 64-bit size, 2^31 for an int
  // mark, 1e39 for a float. The last text nests 100,000 arrays under an unknown key, so skipped
  // values must obey the depth limit too.
  const std::vector<std::string> texts{"",
                                       "null",
                                       "[]",
                                       R"({"name":"a")",
                                       "{} x",
                                       R"({"size":1.5})",
                                       R"({"size":18446744073709551615})",
                                       R"({"isFull":1})",
                                       R"({"marks":[2147483648]})",
                                       R"({"position":{"x":1e39}})",
                                       R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
  for (const std::string& text : texts) EXPECT_THROW(FromJson<Cargo>(text), FormatError) << text.substr(0, 40);
}

// Past the largest double a number reads as that largest, of its sign, and one too small for any as 0; texts stay.
TEST(Json, ANumberPastEveryDoubleReadsAsTheLargest) {
  EXPECT_EQ(Json::Parse(R"({"a\"1e999":"\\\"-1e999","b":[-1e999,1e-999,2,1)" + std::string(400, '0') + "]}").ToText(),
            R"({"a\"1e999":"\\\"-1e999","b":[-1.7976931348623157e+308,0.0,2,1.7976931348623157e+308]})");
  // Replacing a number that is too large must not make a text that breaks off acceptable.
  EXPECT_THROW(Json::Parse("[1e999,"), FormatError);
}

TEST(PropertyList, ReadsEveryKindOfValue) {
  // Keys keep their order, z before a. Blanks around integers and inside base64 data are dropped,
  // while those in a string stay.
  const Json list = ParsePropertyList(R"(<?xml version="1.0" encoding="UTF-8"?>
    <!DOCTYPE plist>
    <plist version="1.0"><dict>
      <key>z</key> <string> a &amp; <![CDATA[<b>]]></string>
      <key>a</key> <array><integer> -4 </integer><real>1.5</real><true/><false/><string/><dict/></array>
      <key>data</key> <data> YW
        Jj </data>
      <key>date</key> <date>2024-03-05T07:08:09Z</date>
    </dict></plist>)");
  EXPECT_EQ(list.ToText(),
            R"({"z":" a & <b>","a":[-4,1.5,true,false,"",{}],"data":"abc","date":"2024-03-05T07:08:09Z"})");

  for (const char* value : {"", "<dict><key>a</key></dict>", "<integer>1x</integer>", "<other/>", "<array>"}) {
    EXPECT_THROW(ParsePropertyList(fmt::format("<plist>{}</plist>", value)), FormatError) << value;
  }
}

}  // namespace
}  // namespace engine
