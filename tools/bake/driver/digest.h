#pragma once

#include <string>
#include <string_view>

namespace bake {

/// A SHA-256 fingerprint of everything added to it, in order.
class Digest {
 public:
  Digest& Add(std::string_view bytes);
  Digest& Add(const Digest& other) { return Add(other.m_hex); }

  const std::string& Hex() const { return m_hex; }

 private:
  std::string m_hex;
};

}  // namespace bake
