#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A bundle's 128-bit content hash. Its text form is 32 lower-case hexadecimal digits; all zeros is the invalid hash.
class Hash128 {
 public:
  Hash128() = default;
  /// Invalid unless the text is 32 hexadecimal digits.
  static Hash128 Parse(std::string_view text);
  static Hash128 Of(std::string_view bytes);

  bool IsValid() const;
  std::string ToString() const;
  bool operator==(const Hash128&) const = default;

 private:
  std::array<uint8_t, 16> m_bytes{};
};

}  // namespace engine
