/*
 * Checks checksums, ciphers, LZMA files, zip archives and a gzip stream, mostly by letting
 * openssl, unzip, xz and gzip read or make the other side of each exchange. A further test sets
 * limits on unpacked size and free space and expects refusals that leave no output. It changes the
 * shared settings object, so it keeps a copy and puts it back at the end. The two LZMA entry
 * points report differently: Compress returns false where CryptUtils throws.
 */
#include <fstream>

#include "baselib/packing/compress.h"
#include "baselib/packing/crypt_utils.h"
#include "baselib/packing/gzip_output_stream_with_name.h"
#include "baselib/packing/zip_helper.h"
#include "baselib/settings/setting_reader.h"
#include "engine/storage/format_error.h"
#include "support/engine_test.h"
#include "support/shell.h"

namespace baselib {
namespace {

std::string In(const std::string& name) { return test::TemporaryFolder() / name; }
std::string Shell(const std::string& command) { return test::Shell(test::TemporaryFolder(), command); }

TEST(CryptUtils, GivesTheKnownChecksums) {
  WriteFile(In("abc"), "abc");
  EXPECT_EQ(CryptUtils::CRC32(""), 0);
  // The checksum is returned as a signed number, so this value, above the signed maximum, needs
  // the cast.
  EXPECT_EQ(CryptUtils::CRC32("123456789"), static_cast<int32_t>(0xCBF43926));
  EXPECT_EQ(CryptUtils::CRC32Base64("abc"), "wkEkNQ==");
  EXPECT_EQ(CryptUtils::CRC32Base64FromFile(In("abc")), "wkEkNQ==");
  EXPECT_EQ(CryptUtils::Md5FromFile(In("abc")), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(CryptUtils, TextCiphersAreTheStandardOnesOverMaskedBytes) {
  const std::string key = "0123456789abcdef";
  // The same 16 key characters as hexadecimal digits, the form openssl takes. Each byte fills two
  // digits, hence ivSize * 2 below.
  const std::string hexKey = "30313233343536373839616263646566";
  for (const auto& [type, cipher, ivSize] : {std::tuple{"C", "des-ede-cbc", 8}, {"T", "aes-128-cbc", 16}}) {
    const std::string iv = key.substr(0, ivSize);
    EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::Encrypt("你好 wuffet", key, iv, type), key, iv, type), "你好 wuffet");
    const std::string masked =
        Shell(fmt::format("echo {} | openssl enc -d -a -{} -K {} -iv {}", CryptUtils::Encrypt("aaaa", key, iv, type),
                          cipher, hexKey, hexKey.substr(0, ivSize * 2)));
    // Four equal letters decrypt to a pair of differing bytes, repeated. The text is therefore
    // masked before encryption, with a mask that alternates between two values.
    EXPECT_EQ(masked, masked.substr(0, 2) + masked.substr(0, 2));
    EXPECT_NE(masked[0], masked[1]);
  }
  EXPECT_EQ(CryptUtils::Encrypt("text", "", "", "N"), "text");
  // An undefined enum value gives an empty text, whereas an unknown letter throws.
  EXPECT_EQ(CryptUtils::Encrypt("text", "", "", CryptUtils::EncryptType{9}), "");
  EXPECT_THROW(CryptUtils::Encrypt("text", "", "", "X"), std::invalid_argument);
}

TEST(Compress, NamesItsFilesAndReportsFailureByItsResult) {
  const std::string content = test::SampleBytes(10'000);
  WriteFile(In("a"), content);
  ASSERT_TRUE(Compress::CompressFile(In("a")));
  EXPECT_TRUE(CryptUtils::IsLZMACompressFile(In("a.7z")));
  EXPECT_FALSE(CryptUtils::IsLZMACompressFile(In("a")));
  // The file on disk is now longer than the packed content, so unpacking must replace it whole and
  // leave no old tail.
  WriteFile(In("a"), content + "longer");
  ASSERT_TRUE(Compress::DecompressFile(In("a.7z")));
  EXPECT_EQ(ReadFile(In("a")), content);
  EXPECT_EQ(Compress::GetDefaultFileName("a.7z.b.7z"), "a.b");

  // A missing archive fails silently; the truncated one below fails with one log line.
  EXPECT_FALSE(Compress::DecompressFile(In("none.7z")));
  EXPECT_EQ(test::LoggedLines().size(), 0u);
  std::filesystem::resize_file(In("a.7z"), 100);
  EXPECT_FALSE(Compress::DecompressFile(In("a.7z")));
  EXPECT_EQ(test::LoggedLines().size(), 1u);
  EXPECT_THROW(CryptUtils::DecompressFileLZMA(In("a.7z"), In("b")), FormatError);
}

TEST(ZipHelper, PacksTreesAndListsAndUnpacksThem) {
  Shell("mkdir -p tree/sub/deep && echo 1 > tree/a && echo 2 > tree/b && echo 3 > tree/sub/deep/c");
  ZipHelper::CreateZip(In("tree"), In("all.zip"));
  ZipHelper::CreateZip({In("tree/b"), In("tree/sub")}, In("tree"), In("some.zip"));
  EXPECT_EQ(Shell("unzip -Z1 some.zip"), "b\nsub/deep/c\n");
  ZipHelper::UnzipFile(In("all.zip"), In("new/copy/"));
  EXPECT_EQ(Shell("diff -r tree new/copy"), "");

  // The archive holds an entry named ../a, which would land beside the out folder instead of in
  // it. Unpacking has to refuse it before that file exists.
  Shell("cd tree/sub && zip -q ../../hostile.zip ../a");
  EXPECT_THROW(ZipHelper::UnzipFile(In("hostile.zip"), In("out/")), FormatError);
  EXPECT_FALSE(std::filesystem::exists(In("a")));
  EXPECT_EQ(test::LoggedLines().size(), 1u);
}

TEST(Unpacking, StopsAtTheSizeThatAManifestOrTheSettingsGive) {
  baselib::SettingAsset& settings = *baselib::SettingReader::ScriptableObject();
  const baselib::SettingAsset original = settings;
  settings.DownloadSizeLimitMiB = 1;
  // The zeros take 2 MiB, twice the limit just set, but pack into very little, so the size of the
  // archive says nothing about the output.
  Shell("mkdir -p tree && head -c 2097152 /dev/zero > tree/zeros && cp tree/zeros zeros && zip -qr bomb.zip tree");
  Shell("head -c 1000 /dev/zero > small && zip -q small.zip small");
  ASSERT_TRUE(Compress::CompressFile(In("zeros")));
  // The standard tool leaves the length unstated, as the layout allows.
  Shell("xz --format=lzma -c zeros > unstated.7z");

  struct Case {
    const char* what;
    std::function<bool()> unpacks;
    std::string output;
  };
  // UnzipFile reports by throwing, so this turns it into the bool that the table expects. The
  // archive name is captured by value because the returned function outlives this call.
  const auto unzips = [](const char* archive) {
    return [archive] {
      try {
        ZipHelper::UnzipFile(In(archive), In("out/"));
        return true;
      } catch (const std::exception&) {
        return false;
      }
    };
  };
  const std::vector<Case> cases{
      {"a stated length past the manifest's", [] { return Compress::DecompressFile(In("zeros.7z"), In("out"), 1000); },
       "out"},
      {"a stream past the manifest's", [] { return Compress::DecompressFile(In("unstated.7z"), In("out"), 1000); },
       "out"},
      {"a stream past the settings'", [] { return Compress::DecompressFile(In("unstated.7z"), In("out")); }, "out"},
      {"a zip past the settings'", unzips("bomb.zip"), "out/tree"},
  };
  for (const Case& bomb : cases) {
    EXPECT_FALSE(bomb.unpacks()) << bomb.what;
    EXPECT_FALSE(std::filesystem::exists(In(bomb.output))) << bomb.what;
  }
  // 2 << 20 is exactly the size of the zeros, so the limit itself is still allowed. It also takes
  // the place of the smaller limit in the settings.
  EXPECT_TRUE(Compress::DecompressFile(In("unstated.7z"), In("whole"), 2 << 20));
  EXPECT_TRUE(unzips("small.zip")());
  // Nothing unpacks that would leave less free space than the saves need.
  settings.DownloadSizeLimitMiB = original.DownloadSizeLimitMiB;
  // 2^40 MiB is 2^60 bytes, more than a disk has free, so every unpacking below must be refused.
  // The 64-bit type keeps the shift from overflowing.
  settings.FreeSpaceKeptMiB = int64_t{1} << 40;
  // The small archive was just unpacked here, and its output would make the checks below fail. The
  // refused zip must not leave the folder out either, since the next cases expect it absent.
  std::filesystem::remove_all(In("out"));
  const auto unpacksInTheBackground = [] {
    try {
      CryptUtils::DecompressFileLZMA(In("zeros.7z"), In("out"));
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  };
  const std::vector<Case> crowding{
      {"a zip", unzips("small.zip"), "out/small"},
      {"a stated length", [] { return Compress::DecompressFile(In("zeros.7z"), In("out"), 2 << 20); }, "out"},
      {"a stream", [] { return Compress::DecompressFile(In("unstated.7z"), In("out"), 2 << 20); }, "out"},
      {"a stated length in the background", unpacksInTheBackground, "out"},
  };
  for (const Case& unpack : crowding) {
    EXPECT_FALSE(unpack.unpacks()) << unpack.what;
    EXPECT_FALSE(std::filesystem::exists(In(unpack.output))) << unpack.what;
  }
  settings = original;
}

TEST(GZipOutputStreamWithName, IsReadByGzipWithItsName) {
  const std::string content = test::SampleBytes(300'000);
  std::ofstream file(In("packed.gz"));
  GZipOutputStreamWithName gzip(file, "a.txt", "");
  for (int part = 0; part < 3; ++part) {
    gzip.Write(content, part * 100'000, 100'000);
    // The level changes between writes, from 0 to 4 to 8, and the stream must stay readable as
    // one.
    gzip.SetLevel(part * 4);
  }
  EXPECT_THROW(gzip.SetLevel(10), std::out_of_range);
  gzip.Dispose();
  EXPECT_FALSE(file.is_open());
  EXPECT_THROW(gzip.Write(content, 0, 1), std::logic_error);

  const std::string packed = ReadFile(In("packed.gz"));
  // Bytes 4 to 7 hold the time, which is checked through the unpacked file instead. The explicit
  // length of 12 keeps the zero bytes, and the split literal stops the escape \xFF from swallowing
  // the "a".
  EXPECT_EQ(packed.substr(0, 4) + packed.substr(8, 8), std::string("\x1F\x8B\x08\x08\0\xFF"
                                                                   "a.txt\0",
                                                                   12));
  EXPECT_EQ(Shell("gzip -dN packed.gz && cat a.txt"), content);
  EXPECT_EQ(Shell("date -ur a.txt '+%F %T'"), "2026-06-15 10:00:00\n");

  std::ofstream empty(In("empty.gz"));
  GZipOutputStreamWithName(empty, "", "a comment").Finish();
  // The file object is still open here, so the complete empty stream must already have been
  // flushed to disk.
  EXPECT_EQ(Shell("gzip -dc empty.gz"), "");
}

}  // namespace
}  // namespace baselib
