/*
 * Computes CRC-32 with zlib and MD5 with OpenSSL, for bytes in memory or for a file. The file
 * forms feed each piece to the same code as the others. For the CRC the result so far is passed
 * back in, while an Md5Digest keeps its own state and takes its Add calls before a single Finish.
 */
#include "engine/storage/crypto/checksum.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <zlib.h>

#include "engine/storage/file.h"

namespace engine {
namespace {

/// A running MD5 digest.
class Md5Digest {
 public:
  // The context is created by the member's initialiser, before this body runs; a null one is
  // caught here.
  Md5Digest() { Check(m_context && EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr)); }

  void Add(std::string_view bytes) { Check(EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size())); }

  std::string Finish() {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    Check(EVP_DigestFinal_ex(m_context.get(), digest.data(), nullptr));
    // Two digits for each byte, so 10 gives "0a" and 16 bytes give 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
  }

 private:
  static void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("MD5 is not available");
  }

  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

uint32_t Crc32(std::string_view bytes, uint32_t earlier) {
  // Given no buffer at all, zlib would start afresh.
  if (bytes.empty()) return earlier;
  // Goes on from the earlier value: the CRC of "b" on top of that of "a" is the CRC of "ab".
  return crc32_z(earlier, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

uint32_t Crc32OfFile(const std::filesystem::path& path) {
  uint32_t crc = 0;
  File(path, File::Mode::Read).ReadToEnd([&](std::string_view bytes) { crc = Crc32(bytes, crc); });
  return crc;
}

std::string Md5(std::string_view bytes) {
  Md5Digest digest;
  digest.Add(bytes);
  return digest.Finish();
}

std::string Md5OfFile(const std::filesystem::path& path) {
  Md5Digest digest;
  File(path, File::Mode::Read).ReadToEnd([&](std::string_view bytes) { digest.Add(bytes); });
  return digest.Finish();
}

}  // namespace engine
