/*
 * Computes checksums, runs LZMA coding and enciphers text by combining the engine's primitives.
 * Encrypt and Decrypt choose a scheme by type; the C and T schemes chain a byte mask, a block
 * cipher and Base64, and undo them in the opposite order. The asynchronous calls put a job
 * component on a new object, whose work runs on its own thread and whose callback comes later on
 * the main thread.
 */
#include "baselib/packing/crypt_utils.h"

#include <array>

#include "baselib/helpers/try_or_log.h"
#include "baselib/packing/compress.h"
#include "baselib/text/strings.h"
#include "engine/storage/archive/lzma_file.h"
#include "engine/storage/crypto/base64.h"
#include "engine/storage/crypto/checksum.h"
#include "engine/storage/crypto/cipher.h"
#include "engine/storage/file.h"

namespace baselib {
namespace {

/// For the bytes at even and at odd places. They only scramble: secrecy comes from the caller's key.
using Masks = std::array<char, 2>;
constexpr Masks MASKS_C{0x35, 0x5C};
constexpr Masks MASKS_T{0x6B, 0x17};

constexpr std::array<char, 4> LZMA_SIGNATURE{0x5D, 0, 0, 0x40};

// XOR undoes itself, so the same call masks and unmasks. With MASKS_C the bytes 0x41 0x42 become
// 0x74 0x1E, and a second pass gives 0x41 0x42 again.
std::string Masked(std::string bytes, Masks masks) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= masks[i % masks.size()];
  return bytes;
}

std::string Ascii(const std::string& text) { return EncodeText(text, TextEncoding::Ascii); }

// Takes the bytes in memory order, so on a little-endian machine 1 is 01 00 00 00 and gives
// "AQAAAA==".
std::string CrcInBase64(int32_t crc) { return ToBase64({reinterpret_cast<const char*>(&crc), sizeof crc}); }

CryptUtils::EncryptType TypeNamed(std::string_view name) {
  if (const auto type = ParseEnum<CryptUtils::EncryptType>(name)) return *type;
  throw std::invalid_argument(fmt::format("There is no cipher type \"{}\"", name));
}

void RunLzmaJob(std::function<void()> coder, std::string key, CryptUtils::TextCallback onFinished) {
  auto& job = Object::Create("__LZMAThread__").AddComponent<CryptUtils::LZMAThread>();
  // Must be set before the job starts, because Started moves the work into the thread.
  job.work = [coder = std::move(coder), key = std::move(key)] {
    // Caught here on the worker thread; otherwise the future would rethrow it and the callback
    // would not run.
    TryOrLog(coder);
    return key;
  };
  job.onFinished = std::move(onFinished);
}

}  // namespace

int32_t CryptUtils::CRC32(std::string_view text, TextEncoding encoding) {
  // A checksum with its top bit set comes out negative: 0xFFFFFFFF gives -1.
  return static_cast<int32_t>(Crc32(EncodeText(text, encoding)));
}

int32_t CryptUtils::CRC32FromFile(Text filePath) { return static_cast<int32_t>(Crc32OfFile(filePath)); }

std::string CryptUtils::CRC32Base64(std::string_view text, TextEncoding encoding) {
  return CrcInBase64(CRC32(text, encoding));
}

std::string CryptUtils::CRC32Base64FromFile(Text filePath) { return CrcInBase64(CRC32FromFile(filePath)); }

std::string CryptUtils::Md5(std::string_view text, TextEncoding encoding) {
  return ToUpper(engine::Md5(EncodeText(text, encoding)));
}

std::string CryptUtils::Md5FromFile(Text filePath) { return ToUpper(Md5OfFile(filePath)); }

void CryptUtils::Md5Asyn(std::string bytes, TextCallback onFinished) {
  auto& job = Object::Create("__MD5Thread__").AddComponent<MD5Thread>();
  // Nothing is caught here, unlike in the LZMA jobs, so if hashing throws, the callback is not
  // called.
  job.work = [bytes = std::move(bytes)] { return Md5(bytes); };
  job.onFinished = std::move(onFinished);
}

void CryptUtils::Md5FromFileAsyn(Text filePath, TextCallback onFinished) {
  Md5Asyn(ReadFile(filePath), std::move(onFinished));
}

void CryptUtils::CompressFileLZMA(Text inFile, Text outFile) { CompressLzmaFile(inFile, outFile); }

// Without a maxSize, Unpack falls back to the settings' size limit.
void CryptUtils::DecompressFileLZMA(Text inFile, Text outFile) { Compress::Unpack(inFile, outFile); }

void CryptUtils::CompressFileLZMAAsyn(Text inFile, Text outFile, Text key, TextCallback onFinished) {
  // Capturing a reference by copy copies the string itself, so the job does not depend on the
  // caller's arguments staying alive.
  RunLzmaJob([=] { CompressFileLZMA(inFile, outFile); }, key, std::move(onFinished));
}

void CryptUtils::DecompressFileLZMAAsyn(Text inFile, Text outFile, Text key, TextCallback onFinished) {
  RunLzmaJob([=] { DecompressFileLZMA(inFile, outFile); }, key, std::move(onFinished));
}

bool CryptUtils::IsLZMACompressFile(Text filePath) {
  std::array<char, LZMA_SIGNATURE.size()> start{};
  // The array starts as zeros and the signature's last byte is not zero, so bytes left unfilled
  // cannot complete a match.
  File(filePath, File::Mode::Read).Read(start);
  return start == LZMA_SIGNATURE;
}

std::string CryptUtils::Encrypt(Text content, Text pw, Text iv, EncryptType type) {
  if (type == EncryptType::C) return EncryptC(content, pw, iv);
  if (type == EncryptType::T) return EncryptT(content, pw, iv);
  // N hands the content back as it is, without Base64, and ignores key and vector.
  return type == EncryptType::N ? content : "";
}

std::string CryptUtils::Decrypt(Text content, Text pw, Text iv, EncryptType type) {
  if (type == EncryptType::C) return DecryptC(content, pw, iv);
  if (type == EncryptType::T) return DecryptT(content, pw, iv);
  return type == EncryptType::N ? content : "";
}

std::string CryptUtils::Encrypt(Text content, Text pw, Text iv, std::string_view encryptType) {
  return Encrypt(content, pw, iv, TypeNamed(encryptType));
}

std::string CryptUtils::Decrypt(Text content, Text pw, Text iv, std::string_view decryptType) {
  return Decrypt(content, pw, iv, TypeNamed(decryptType));
}

std::string CryptUtils::EncryptC(Text content, Text pw, Text iv) {
  // The mask goes on before the cipher and Base64 comes last; DecryptC must undo them in reverse.
  // Changing MASKS_C would make texts enciphered earlier unreadable.
  return ToBase64(TripleDESEncrypt(Masked(content, MASKS_C), pw, iv));
}

std::string CryptUtils::DecryptC(Text content, Text pw, Text iv) {
  return Masked(TripleDESDecrypt(FromBase64(content), pw, iv), MASKS_C);
}

std::string CryptUtils::EncryptT(Text content, Text pw, Text iv) {
  return ToBase64(AESEncrypt(Masked(content, MASKS_T), pw, iv));
}

std::string CryptUtils::DecryptT(Text content, Text pw, Text iv) {
  return Masked(AESDecrypt(FromBase64(content), pw, iv), MASKS_T);
}

std::string CryptUtils::TripleDESEncrypt(Text data, Text key, Text iv) {
  // Only the key and vector are converted to ASCII; the data goes in as raw bytes.
  return engine::Encrypt(Cipher::TripleDes, data, Ascii(key), Ascii(iv));
}

std::string CryptUtils::TripleDESDecrypt(Text data, Text key, Text iv) {
  return engine::Decrypt(Cipher::TripleDes, data, Ascii(key), Ascii(iv));
}

std::string CryptUtils::AESEncrypt(Text data, Text key, Text iv) {
  return engine::Encrypt(Cipher::Aes, data, Ascii(key), Ascii(iv));
}

std::string CryptUtils::AESDecrypt(Text data, Text key, Text iv) {
  return engine::Decrypt(Cipher::Aes, data, Ascii(key), Ascii(iv));
}

}  // namespace baselib
