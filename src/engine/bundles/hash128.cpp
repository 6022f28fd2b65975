/*
 * Converts between 16 bytes and their hexadecimal text, where anything malformed becomes the
 * all-zero hash.
 */
#include "engine/bundles/hash128.h"

#include <algorithm>

#include "engine/storage/crypto/checksum.h"

namespace engine {
namespace {

// Takes either case and gives -1 for anything but a hexadecimal digit.
int DigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

}  // namespace

Hash128 Hash128::Parse(std::string_view text) {
  Hash128 hash;
  if (text.size() != 2 * hash.m_bytes.size()) return {};
  for (std::size_t i = 0; i < hash.m_bytes.size(); ++i) {
    const int high = DigitValue(text[2 * i]);
    const int low = DigitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return {};
    // The first digit is the high half: "7f" gives 7 * 16 + 15 = 127.
    hash.m_bytes[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return hash;
}

// Goes through Parse, so Md5 has to return 32 hexadecimal digits; other text would give the
// invalid hash.
Hash128 Hash128::Of(std::string_view bytes) { return Parse(Md5(bytes)); }

bool Hash128::IsValid() const {
  return std::any_of(m_bytes.begin(), m_bytes.end(), [](uint8_t byte) { return byte != 0; });
}

std::string Hash128::ToString() const {
  constexpr const char* DIGITS = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : m_bytes) {
    text += DIGITS[byte >> 4];
    text += DIGITS[byte & 15];
  }
  return text;
}

}  // namespace engine
