/*
 * Encrypts and decrypts whole strings with OpenSSL. Both directions share Run and differ only in a
 * flag and the message of a failure. Choose derives the cipher's variant from the key's length, so
 * a caller names only the family.
 */
#include "engine/storage/crypto/cipher.h"

#include <memory>
#include <vector>

#include <openssl/evp.h>

#include "engine/storage/format_error.h"

namespace engine {
namespace {

const unsigned char* Raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

const EVP_CIPHER* Choose(Cipher cipher, std::string_view key, std::string_view iv) {
  const auto variants = cipher == Cipher::Aes ? std::vector{EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}
                                              : std::vector{EVP_des_ede_cbc(), EVP_des_ede3_cbc()};
  // For Aes, a key of 24 bytes passes over the 128-bit variant and takes the 192-bit one. With a
  // vector of 8 bytes it would match none and throw.
  for (const EVP_CIPHER* variant : variants) {
    if (EVP_CIPHER_key_length(variant) == std::ssize(key) && EVP_CIPHER_iv_length(variant) == std::ssize(iv)) {
      return variant;
    }
  }
  throw std::invalid_argument("The key or the initialisation vector has the wrong length");
}

std::string Run(Cipher cipher, std::string_view bytes, std::string_view key, std::string_view iv, bool encrypts) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds up to one block: with Aes, 32 bytes become 48.
  std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* output = reinterpret_cast<unsigned char*>(result.data());
  // Decrypting holds the last block back until its padding is checked: of 48 bytes the update
  // gives 32, and the final step appends what is left after the padding.
  int length = 0;
  int lastLength = 0;
  // Choose throws its own exception from within this condition, so a wrong length is not reported
  // as damaged data.
  if (!context || !EVP_CipherInit_ex(context.get(), Choose(cipher, key, iv), nullptr, Raw(key), Raw(iv), encrypts) ||
      !EVP_CipherUpdate(context.get(), output, &length, Raw(bytes), static_cast<int>(bytes.size())) ||
      !EVP_CipherFinal_ex(context.get(), output + length, &lastLength)) {
    throw FormatError(encrypts ? "Encryption failed" : "The data is damaged or the key is wrong");
  }
  result.resize(length + lastLength);
  return result;
}

}  // namespace

std::string Encrypt(Cipher cipher, std::string_view bytes, std::string_view key, std::string_view iv) {
  return Run(cipher, bytes, key, iv, true);
}

std::string Decrypt(Cipher cipher, std::string_view bytes, std::string_view key, std::string_view iv) {
  return Run(cipher, bytes, key, iv, false);
}

}  // namespace engine
