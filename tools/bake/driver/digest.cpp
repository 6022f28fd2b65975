/*
 * Chains SHA-256: each Add hashes the previous hex digits, a colon and the new bytes, so order and
 * division both count, and "ab" then "c" differs from "abc".
 */
#include "bake/driver/digest.h"

#include <array>

#include <openssl/sha.h>

namespace bake {

Digest& Digest::Add(std::string_view bytes) {
  constexpr std::string_view DIGITS = "0123456789abcdef";
  const std::string chained = m_hex + ':' + std::string(bytes);
  std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
  SHA256(reinterpret_cast<const unsigned char*>(chained.data()), chained.size(), hash.data());
  m_hex.clear();
  for (const unsigned char byte : hash) {
    m_hex += DIGITS[byte / DIGITS.size()];
    m_hex += DIGITS[byte % DIGITS.size()];
  }
  return *this;
}

}  // namespace bake
