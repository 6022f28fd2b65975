#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Block ciphers, used in CBC mode with PKCS#7 padding.
enum class Cipher {
  TripleDes,  ///< A key of 16 or 24 bytes and an initialisation vector of 8.
  Aes,        ///< A key of 16, 24 or 32 bytes and an initialisation vector of 16.
};

/// Throws std::invalid_argument for a key or vector of the wrong length.
std::string Encrypt(Cipher cipher, std::string_view bytes, std::string_view key, std::string_view iv);

/// Also throws FormatError when the result is not properly padded, as mostly happens with a wrong key.
std::string Decrypt(Cipher cipher, std::string_view bytes, std::string_view key, std::string_view iv);

}  // namespace engine
