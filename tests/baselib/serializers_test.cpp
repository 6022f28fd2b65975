/*
 * Checks that records survive a trip through binary and JSON files, and that unreadable input
 * fails by return value rather than by exception. Each test first provokes the failures that must
 * stay quiet, confirms an empty log, and then provokes the two that must be logged, so the order
 * of the steps carries meaning.
 */
#include "baselib/serializers/simple_binary_serializer.h"
#include "baselib/serializers/simple_json_reader.h"
#include "baselib/serializers/simple_json_writer.h"
#include "engine/storage/sample_records.h"
#include "support/engine_test.h"

namespace baselib {
namespace {

using test::Cargo;
using Binary = SimpleBinarySerializer;

std::string In(const std::string& name) { return test::TemporaryFolder() / name; }

TEST(SimpleBinarySerializer, LogsOnlyDamageAndOnlyWhenAsked) {
  ASSERT_TRUE(Binary::WriteToFileByte(test::FullCargo(), In("new/cargo")));
  EXPECT_EQ(Binary::ReadFromFileByte<Cargo>(In("new/cargo")), test::FullCargo());

  // At 100 bytes the record breaks off midway, which counts as damage; a wrong type, a missing
  // file or no bytes at all do not.
  const std::string truncated = engine::ReadFile(In("new/cargo")).substr(0, 100);
  EXPECT_FALSE(Binary::ReadFromFileByte<test::Crate>(In("new/cargo")));
  EXPECT_FALSE(Binary::ReadFromFileByte<Cargo>(In("none")));
  EXPECT_FALSE(Binary::FromBytes<Cargo>(""));
  EXPECT_FALSE(Binary::FromBytes<Cargo>(truncated, false));
  EXPECT_EQ(test::LoggedLines().size(), 0u);
  EXPECT_FALSE(Binary::FromBytes<Cargo>(truncated, true));
  // The parent in this path is the regular file written above, so no folder can be made there.
  EXPECT_FALSE(Binary::WriteToFileByte(Cargo(), In("new/cargo/beneath")));
  EXPECT_EQ(test::LoggedLines().size(), 2u);
}

TEST(SimpleJson, KeepsAbsentFieldsAbsentAndFailsWithoutThrowing) {
  const Cargo cargo{.name = "好"};
  ASSERT_TRUE(SimpleJsonWriter::WriteToFile(cargo, In("new/cargo")));
  EXPECT_EQ(SimpleJsonReader::ReadFromFile<Cargo>(In("new/cargo")), cargo);
  engine::WriteFile(In("wide"), EncodeText("\uFEFF{\"name\":\"好\"}", TextEncoding::Utf16LittleEndian));
  EXPECT_EQ(SimpleJsonReader::ReadFromFile<Cargo>(In("wide")), cargo);

  engine::WriteFile(In("empty"), "");
  EXPECT_FALSE(SimpleJsonReader::ReadFromFile<Cargo>(In("empty")));
  EXPECT_FALSE(SimpleJsonReader::ReadFromFile<Cargo>(In("none")));
  EXPECT_EQ(test::LoggedLines().size(), 0u);

  // The name is valid and precedes the bad size, so a reader that filled its target field by field
  // would leave "other" behind.
  Cargo kept = cargo;
  EXPECT_FALSE(SimpleJsonReader::ReadFromString(kept, R"({"name":"other","size":"large"})"));
  EXPECT_EQ(kept, cargo);
  EXPECT_FALSE(SimpleJsonWriter::WriteToFile(cargo, "no-folder"));
  EXPECT_EQ(test::LoggedLines().size(), 2u);
}

}  // namespace
}  // namespace baselib
