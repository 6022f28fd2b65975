/*
 * Turns bytes into Base64 text and back with OpenSSL's block functions, on buffers sized
 * beforehand and trimmed afterwards.
 */
#include "engine/storage/crypto/base64.h"

#include <algorithm>
#include <cctype>

#include <openssl/evp.h>

#include "engine/storage/format_error.h"

namespace engine {
namespace {

constexpr size_t BYTES_PER_GROUP = 3;
constexpr size_t DIGITS_PER_GROUP = 4;
constexpr size_t MAX_PADDING = 2;

unsigned char* Raw(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Room for whole groups and the zero that OpenSSL puts at the end: 5 bytes need (1 + 1) * 4 + 1
  // = 9.
  std::string text((bytes.size() / BYTES_PER_GROUP + 1) * DIGITS_PER_GROUP + 1, '\0');
  const auto* input = reinterpret_cast<const unsigned char*>(bytes.data());
  text.resize(EVP_EncodeBlock(Raw(text), input, static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  // Without a "=" the search gives npos, which the minimum turns into the text's end, so the
  // padding is 0.
  const size_t paddingStart = std::min(digits.find('='), digits.size());
  const size_t padding = digits.size() - paddingStart;

  std::string bytes(digits.size() / DIGITS_PER_GROUP * BYTES_PER_GROUP, '\0');
  if (digits.size() % DIGITS_PER_GROUP != 0 || padding > MAX_PADDING ||
      digits.find_first_not_of('=', paddingStart) != std::string::npos ||
      EVP_DecodeBlock(Raw(bytes), Raw(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
    throw FormatError("The text is not Base64");
  }
  // OpenSSL decodes padding as zero bytes: "TWE=" gives 3, of which 2 are kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine
