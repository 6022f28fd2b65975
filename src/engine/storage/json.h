#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/format_error.h"

namespace engine {

/// A JSON value whose objects keep their members in file order. Asking for what is not there throws FormatError.
///
///     const Json answer = Json::Parse(text);
///     if (answer["act"].AsInteger() != 0) name = answer["data"]["appName"].AsText();
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  /// Deeper nesting is refused, so that nothing that walks a value can run out of stack.
  static constexpr int MAX_DEPTH = 64;

  Json() = default;
  Json(bool value) : m_value(value) {}
  Json(std::integral auto value) : m_value(static_cast<int64_t>(value)) {}
  /// Is written with the fewest digits that read back as the same float.
  Json(float value);
  /// JSON has no infinity or NaN; they become 0, so that the text stays readable.
  Json(double value);
  Json(std::string value) : m_value(std::move(value)) {}
  Json(const char* value) : m_value(std::string(value)) {}
  Json(Array items) : m_value(std::move(items)) {}
  Json(Object members) : m_value(std::move(members)) {}

  /// Reads UTF-8 text, with or without a byte-order mark.
  static Json Parse(std::string_view text);
  /// One line without spaces.
  std::string ToText() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
  bool IsBool() const { return std::holds_alternative<bool>(m_value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(m_value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
  bool IsText() const { return std::holds_alternative<std::string>(m_value); }
  bool IsArray() const { return std::holds_alternative<Array>(m_value); }
  bool IsObject() const { return std::holds_alternative<Object>(m_value); }

  bool AsBool() const;
  /// Also takes a whole number that was written with a fraction, such as 3.0.
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;
  const Array& Items() const;
  const Object& Members() const;

  /// An object's member, or null if it has none of that name. Of two with one name the later counts.
  const Json* Find(std::string_view key) const;
  const Json& operator[](std::string_view key) const;

  bool operator==(const Json& other) const;

 private:
  template <class T>
  const T& Get(const char* expected) const;
  void AppendTo(std::string& text) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> m_value;
};

}  // namespace engine
