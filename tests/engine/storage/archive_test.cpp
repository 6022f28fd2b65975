/*
 * Checks the LZMA and zip code against the xz, zip and unzip programs in both directions, then
 * feeds it damaged or ill-named archives, which must throw FormatError and leave the disk as it
 * was. Files and shell commands share one temporary folder, so a name in a command and the same
 * name in In() mean the same file.
 */
#include "engine/storage/archive/lzma_file.h"
#include "engine/storage/archive/zip_reader.h"
#include "engine/storage/archive/zip_writer.h"
#include "engine/storage/format_error.h"
#include "support/engine_test.h"
#include "support/shell.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path In(const std::string& name) { return test::TemporaryFolder() / name; }
std::string Shell(const std::string& command) { return test::Shell(test::TemporaryFolder(), command); }

TEST(Lzma, AgreesWithXzInBothDirections) {
  for (const size_t size : {0, 1, 300'000}) {
    const std::string content = test::SampleBytes(size);
    WriteFile(In("plain"), content);
    CompressLzmaFile(In("plain"), In("ours"));
    const uint64_t length = size;
    // The header has 13 bytes: one of properties, the dictionary size in little-endian order (00
    // 00 40 00 is 4 MiB) and the unpacked length in eight. The explicit 5 is needed because the
    // literal contains zero bytes.
    EXPECT_EQ(ReadFile(In("ours")).substr(0, 13),
              std::string("\x5D\0\0\x40\0", 5) + std::string(reinterpret_cast<const char*>(&length), 8));
    EXPECT_EQ(Shell("xz --format=lzma -dc ours"), content);

    Shell("xz --format=lzma -c plain > theirs");
    for (const char* packed : {"ours", "theirs"}) {
      // The old file is longer than the result, so a tail left in place would show.
      WriteFile(In("unpacked"), content + "longer");
      DecompressLzmaFile(In(packed), In("unpacked"));
      EXPECT_EQ(ReadFile(In("unpacked")), content);
    }
  }
}

TEST(Lzma, ADamagedFileLeavesTheTargetAlone) {
  WriteFile(In("plain"), test::SampleBytes(200'000));
  CompressLzmaFile(In("plain"), In("packed"));
  const std::string whole = ReadFile(In("packed"));
  const std::string hugeDictionary = std::string(whole).replace(1, 4, "\xFF\xFF\xFF\xFF");
  // The length starts at byte 5, so a 1 in byte 9 adds 4 GiB to it.
  const std::string hugeLength = std::string(whole).replace(9, 1, "\x01");
  WriteFile(In("target"), "old");
  for (const std::string& damaged : {std::string(), whole.substr(0, 9), whole.substr(0, whole.size() - 100),
                                     "\xFF" + whole, hugeDictionary, hugeLength}) {
    WriteFile(In("packed"), damaged);
    EXPECT_THROW(DecompressLzmaFile(In("packed"), In("target")), FormatError);
    // The pattern also catches a temporary file left beside the target under a longer name.
    EXPECT_EQ(Shell("cat target*"), "old");
  }
}

TEST(Zip, AgreesWithZipAndUnzip) {
  const std::string content = test::SampleBytes(200'000);
  ZipWriter writer(In("ours.zip"));
  writer.Add("deep/down/big", content);
  writer.Add("empty", "");
  writer.Finish();
  // The empty folder has no file to imply it, so it comes back only if its own entry is read.
  Shell("unzip -q ours.zip -d tree && mkdir tree/hollow && cd tree && zip -qr ../theirs.zip .");
  EXPECT_EQ(ReadFile(In("tree/deep/down/big")), content);

  ZipReader::FromFile(In("theirs.zip")).ExtractTo(In("copy"));
  EXPECT_EQ(Shell("diff -r tree copy"), "");
  const ZipReader inMemory = ZipReader::FromBytes(ReadFile(In("ours.zip")));
  EXPECT_THAT(inMemory.Names(), testing::ElementsAre("deep/down/big", "empty"));
  EXPECT_EQ(inMemory.Read(0), content);

  ZipWriter(In("ours.zip")).Finish();
  EXPECT_TRUE(ZipReader::FromFile(In("ours.zip")).Names().empty());
}

TEST(Zip, AHostileArchiveWritesNothing) {
  Shell("mkdir out outside && ln -s ../outside out/link");
  for (const std::string& name :
       std::vector<std::string>{"../x", "a/../../x", "../out2/x", In("x"), "link/x", "none/../link/x", ".", "../x/"}) {
    ZipWriter writer(In("hostile.zip"));
    // Stands first in the archive, so its absence afterwards shows that every name is checked
    // before anything is written.
    writer.Add("harmless", "1");
    writer.Add(name, "");
    writer.Finish();
    EXPECT_THROW(ZipReader::FromFile(In("hostile.zip")).ExtractTo(In("out")), FormatError) << name;
    EXPECT_EQ(Shell("find . -mindepth 1 | LC_ALL=C sort | xargs"), "./hostile.zip ./out ./out/link ./outside\n")
        << name;
  }
}

TEST(Zip, LinksInAnArchiveBecomePlainFiles) {
  Shell("ln -s .. link && zip -qy link.zip link");
  ZipReader::FromFile(In("link.zip")).ExtractTo(In("out"));
  // symlink_status does not follow links, so a link would be reported as one.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(In("out/link"))));
}

TEST(Zip, ADamagedEntryLeavesNoFile) {
  WriteFile(In("a"), test::SampleBytes(100'000));
  Shell("zip -q0 stored.zip a && zip -q packed.zip a && mkdir out");
  const std::string stored = ReadFile(In("stored.zip"));
  std::string understated = ReadFile(In("packed.zip"));
  constexpr size_t SIZE_IN_DIRECTORY_RECORD = 24;
  understated.replace(understated.rfind("PK\1\2") + SIZE_IN_DIRECTORY_RECORD, 4, std::string("\1\0\0\0", 4));
  // In turn: an empty file, one without its directory at the end, one whose stored bytes no longer
  // match their checksum, and one whose directory gives 1 byte for an entry of 100,000.
  for (const std::string& damaged :
       {std::string(), stored.substr(0, 50'000), std::string(stored).replace(500, 4, "oops"), understated}) {
    WriteFile(In("damaged.zip"), damaged);
    EXPECT_THROW(ZipReader::FromFile(In("damaged.zip")).ExtractTo(In("out")), FormatError);
    EXPECT_TRUE(fs::is_empty(In("out")));
  }
}

}  // namespace
}  // namespace engine
