#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in an asset's source. Its text reads "file:line: reason".
class LoadError : public std::runtime_error {
 public:
  LoadError(std::string_view file, int line, std::string_view reason);
};

/// One value of a YAML file, which knows where it was written. Reading it as what it is not throws a LoadError.
class Node {
 public:
  enum class Kind { Null, Scalar, List, Map };

  Node() = default;
  /// A scalar made in code, such as the argument of a message.
  explicit Node(std::string text) : m_kind(Kind::Scalar), m_text(std::move(text)) {}

  /// Anchors and aliases work; a key that stands twice in a map is an error.
  static Node Parse(std::string_view yaml, std::string_view fileName);

  bool IsNull() const { return m_kind == Kind::Null; }
  bool IsScalar() const { return m_kind == Kind::Scalar; }
  bool IsList() const { return m_kind == Kind::List; }
  bool IsMap() const { return m_kind == Kind::Map; }

  const std::string& Text() const;
  bool Bool() const;
  std::int64_t Integer() const;
  double Number() const;
  float Float() const { return static_cast<float>(Number()); }
  bool IsNumber() const;

  /// A list's items; none for a null.
  const std::vector<Node>& Items() const;
  /// A map's values in file order, each with its Key; none for a null.
  const std::vector<Node>& Entries() const;
  const std::string& Key() const { return m_key; }
  /// The key as a scalar of its own, to be read as a name or a number.
  Node KeyNode() const { return WithText(m_key); }
  /// A scalar that counts as written in the same place.
  Node WithText(std::string text) const;
  /// The value under this key of a map, or null.
  const Node* Find(std::string_view key) const;
  /// The value under a key that must be there.
  const Node& At(std::string_view key) const;
  /// Fails on any key but these.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  std::string_view File() const { return m_file ? std::string_view(*m_file) : "code"; }
  int Line() const { return m_line; }
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  class Builder;

  Kind m_kind = Kind::Null;
  int m_line = 0;
  std::shared_ptr<const std::string> m_file;
  std::string m_key;
  std::string m_text;
  std::vector<Node> m_children;
};

}  // namespace engine
