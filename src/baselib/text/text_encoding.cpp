/*
 * Converts between UTF-8 and the other encodings one character at a time, with a char32_t code
 * point as the middle form. The Take functions consume from the front of the view they are given,
 * and the Put functions append, so the loops in EncodeText and DecodeText end when the view runs
 * out. UTF-8 itself is copied through without being decoded.
 */
#include "baselib/text/text_encoding.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace baselib {
namespace {

constexpr char32_t ASCII_END = 0x80;
constexpr char32_t LATIN1_END = 0x100;
constexpr char32_t TWO_BYTE_END = 0x800;
constexpr char32_t BASIC_PLANE_END = 0x10000;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t SURROGATE_SPAN = 0x400;
constexpr char32_t FOLLOWER_MARK = 0x80;
constexpr char32_t FOLLOWER_SPAN = 0x40;
constexpr int FOLLOWER_BITS = 6;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Relies on the two UTF-16 values standing last in TextEncoding.
bool IsUtf16(TextEncoding encoding) { return encoding >= TextEncoding::Utf16LittleEndian; }

char32_t EndOf(TextEncoding encoding) { return encoding == TextEncoding::Ascii ? ASCII_END : LATIN1_END; }

/// A UTF-8 character's first byte starts with as many ones as it has bytes.
char32_t TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  // An ASCII byte has no leading ones yet takes one byte, and a character cut off by the end of
  // the text takes what is left. The text must not be empty.
  const size_t length = std::clamp<size_t>(std::countl_one(lead), 1, text.size());
  // Strips the length mark from the first byte. For E2 82 AC, three ones leave 2; the followers
  // add six bits each, giving 0x82 and then 0x20AC.
  char32_t code = lead & (UINT8_MAX >> std::countl_one(lead));
  for (const uint8_t follower : text.substr(1, length - 1)) code = code << FOLLOWER_BITS | follower % FOLLOWER_SPAN;
  text.remove_prefix(length);
  return code;
}

void PutUtf8(std::string& text, char32_t code) {
  const int followers = (code >= ASCII_END) + (code >= TWO_BYTE_END) + (code >= BASIC_PLANE_END);
  // Two followers give a low byte of E0, three ones and a zero. Zero followers need their own
  // case, as the formula would set the top bit of an ASCII byte.
  const int lengthMark = followers == 0 ? 0 : ~(UINT8_MAX >> (followers + 1));
  text += static_cast<char>(lengthMark | code >> (followers * FOLLOWER_BITS));
  for (int i = followers - 1; i >= 0; --i) {
    text += static_cast<char>(FOLLOWER_MARK | (code >> (i * FOLLOWER_BITS)) % FOLLOWER_SPAN);
  }
}

// Needs at least two bytes, which the callers check.
char32_t TakeUnit(std::string_view& bytes, TextEncoding encoding) {
  const char32_t first = static_cast<uint8_t>(bytes[0]);
  const char32_t second = static_cast<uint8_t>(bytes[1]);
  bytes.remove_prefix(2);
  return encoding == TextEncoding::Utf16BigEndian ? first << 8 | second : second << 8 | first;
}

void PutUnit(std::string& bytes, char32_t unit, TextEncoding encoding) {
  const auto high = static_cast<char>(unit >> 8);
  const auto low = static_cast<char>(unit);
  bytes += encoding == TextEncoding::Utf16BigEndian ? std::string{high, low} : std::string{low, high};
}

char32_t TakeUtf16(std::string_view& bytes, TextEncoding encoding) {
  const char32_t unit = TakeUnit(bytes, encoding);
  if (unit < HIGH_SURROGATE || unit >= LOW_SURROGATE + SURROGATE_SPAN) return unit;
  // A low surrogate with no high one before it, or a high one at the very end, has no partner to
  // combine with.
  if (unit >= LOW_SURROGATE || bytes.size() < 2) return '?';
  // For D83D DE00: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
  return BASIC_PLANE_END + (unit - HIGH_SURROGATE) * SURROGATE_SPAN + TakeUnit(bytes, encoding) % SURROGATE_SPAN;
}

}  // namespace

std::string EncodeText(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return std::string(text);
  std::string bytes;
  while (!text.empty()) {
    const char32_t code = TakeUtf8(text);
    if (!IsUtf16(encoding)) {
      bytes += code < EndOf(encoding) ? static_cast<char>(code) : '?';
    } else if (code < BASIC_PLANE_END) {
      PutUnit(bytes, code, encoding);
    } else {
      PutUnit(bytes, HIGH_SURROGATE + (code - BASIC_PLANE_END) / SURROGATE_SPAN, encoding);
      // The plane offset need not be subtracted here, because 0x10000 is a multiple of 0x400.
      PutUnit(bytes, LOW_SURROGATE + code % SURROGATE_SPAN, encoding);
    }
  }
  return bytes;
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
  std::string text;
  if (encoding == TextEncoding::Utf8) {
    text = bytes;
  } else if (IsUtf16(encoding)) {
    while (bytes.size() >= 2) PutUtf8(text, TakeUtf16(bytes, encoding));
  } else {
    for (const uint8_t byte : bytes) PutUtf8(text, byte < EndOf(encoding) ? byte : '?');
  }
  // Tested after decoding, so a UTF-16 mark, by now these same three bytes, is removed as well.
  if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
  return text;
}

}  // namespace baselib
