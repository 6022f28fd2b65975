/*
 * Compares checksums, Base64 and ciphers with what the md5sum, gzip, base64 and openssl programs
 * give for the same bytes, and checks that malformed input is refused.
 */
#include "engine/storage/crypto/base64.h"
#include "engine/storage/crypto/checksum.h"
#include "engine/storage/crypto/cipher.h"
#include "engine/storage/file.h"
#include "engine/storage/format_error.h"
#include "support/engine_test.h"
#include "support/shell.h"

namespace engine {
namespace {

std::string Shell(const std::string& command) { return test::Shell(test::TemporaryFolder(), command); }
std::string Hex(const std::string& bytes) { return fmt::format("{:02x}", fmt::join(bytes.begin(), bytes.end(), "")); }

TEST(Checksum, AgreesWithMd5sumGzipAndBase64) {
  const auto path = test::TemporaryFolder() / "file";
  // Divided by 3, the sizes leave 0, 1, 2 and 0, which covers each form of Base64 padding.
  for (const size_t size : {0, 1, 2, 200'001}) {
    const std::string content = test::SampleBytes(size);
    WriteFile(path, content);
    EXPECT_EQ(Md5(content) + "  file\n", Shell("md5sum file"));
    EXPECT_EQ(Md5OfFile(path), Md5(content));
    // A gzip file ends with the CRC-32 and the length, four bytes each; od prints the first of
    // them.
    EXPECT_EQ(Crc32(content), std::stoul(Shell("gzip -c file | tail -c 8 | od -An -N4 -tu4")));
    EXPECT_EQ(Crc32OfFile(path), Crc32(content));
    EXPECT_EQ(ToBase64(content), Shell("base64 -w0 file"));
    // Without -w0 the program breaks its lines, so the decoder has to skip line ends.
    EXPECT_EQ(FromBase64(Shell("base64 file")), content);
  }
  for (const char* text : {"A", "AB=C", "A===", "AB*D", "===="}) EXPECT_THROW(FromBase64(text), FormatError) << text;
}

TEST(Cipher, AgreesWithOpenssl) {
  const struct {
    Cipher cipher;
    const char* name;
    size_t keySize, ivSize;
  } variants[] = {{Cipher::TripleDes, "des-ede-cbc", 16, 8},
                  {Cipher::TripleDes, "des-ede3-cbc", 24, 8},
                  {Cipher::Aes, "aes-128-cbc", 16, 16},
                  {Cipher::Aes, "aes-192-cbc", 24, 16},
                  {Cipher::Aes, "aes-256-cbc", 32, 16}};
  // 48 is a multiple of both block sizes, 8 and 16, so the padding adds a whole block: 56 or 64
  // bytes in all.
  const std::string content = test::SampleBytes(48);
  WriteFile(test::TemporaryFolder() / "file", content);
  for (const auto& [cipher, name, keySize, ivSize] : variants) {
    const std::string key = std::string("0123456789abcdefghijklmnopqrstuv").substr(0, keySize);
    const std::string iv = std::string("ABCDEFGHIJKLMNOP").substr(0, ivSize);
    const std::string theirs = Shell(fmt::format("openssl enc -{} -K {} -iv {} -in file", name, Hex(key), Hex(iv)));
    EXPECT_EQ(Encrypt(cipher, content, key, iv), theirs) << name;
    EXPECT_EQ(Decrypt(cipher, theirs, key, iv), content) << name;
    // One byte less is no whole number of blocks. Bad data gives FormatError, while a key or IV of
    // the wrong size is the caller's mistake and gives invalid_argument.
    EXPECT_THROW(Decrypt(cipher, theirs.substr(1), key, iv), FormatError);
    EXPECT_THROW(Encrypt(cipher, content, key.substr(1), iv), std::invalid_argument);
    EXPECT_THROW(Encrypt(cipher, content, key, iv.substr(1)), std::invalid_argument);
  }
}

}  // namespace
}  // namespace engine
