#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "baselib/packing/background_job.h"
#include "baselib/text/text_encoding.h"

namespace baselib {

/// Checksums, single-file LZMA compression and text ciphers. Failures reach the caller as exceptions.
class CryptUtils {
 public:
  enum class EncryptType {
    C = 1,  ///< Triple DES: a key of 16 or 24 characters and an initialisation vector of 8.
    T = 2,  ///< AES: a key of 16, 24 or 32 characters and an initialisation vector of 16.
    N = 3,  ///< No cipher.
  };

  class MD5Thread final : public BackgroundJob {};
  class LZMAThread final : public BackgroundJob {};

  using Text = const std::string&;
  using TextCallback = std::function<void(Text)>;

  /// With the default encoding these take any bytes as they are.
  static int32_t CRC32(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
  static int32_t CRC32FromFile(Text filePath);
  /// The CRC's four bytes, lowest first, in Base64.
  static std::string CRC32Base64(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
  static std::string CRC32Base64FromFile(Text filePath);

  /// 32 upper-case hexadecimal digits.
  static std::string Md5(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
  static std::string Md5FromFile(Text filePath);
  static void Md5Asyn(std::string bytes, TextCallback onFinished);
  /// Reads the file on the caller's thread.
  static void Md5FromFileAsyn(Text filePath, TextCallback onFinished);

  static void CompressFileLZMA(Text inFile, Text outFile);
  static void DecompressFileLZMA(Text inFile, Text outFile);
  /// The callback gets the key whether or not the work succeeded; a failure is logged.
  static void CompressFileLZMAAsyn(Text inFile, Text outFile, Text key, TextCallback onFinished);
  static void DecompressFileLZMAAsyn(Text inFile, Text outFile, Text key, TextCallback onFinished);
  /// Whether the file starts as ours do.
  static bool IsLZMACompressFile(Text filePath);

  /// Cipher texts are in Base64. A value that is no type gives ""; a name that is none throws.
  static std::string Encrypt(Text content, Text pw, Text iv, EncryptType type);
  static std::string Decrypt(Text content, Text pw, Text iv, EncryptType type);
  static std::string Encrypt(Text content, Text pw, Text iv, std::string_view encryptType);
  static std::string Decrypt(Text content, Text pw, Text iv, std::string_view decryptType);
  static std::string EncryptC(Text content, Text pw, Text iv);
  static std::string DecryptC(Text content, Text pw, Text iv);
  static std::string EncryptT(Text content, Text pw, Text iv);
  static std::string DecryptT(Text content, Text pw, Text iv);

  /// The bare cipher steps, from bytes to bytes.
  static std::string TripleDESEncrypt(Text data, Text key, Text iv);
  static std::string TripleDESDecrypt(Text data, Text key, Text iv);
  static std::string AESEncrypt(Text data, Text key, Text iv);
  static std::string AESDecrypt(Text data, Text key, Text iv);
};

}  // namespace baselib
