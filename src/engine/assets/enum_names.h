#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/type.h"

namespace engine {

/// The names of an `enum class` come from the compiler, for the values from -1 up to this one. Specialise it, beside
/// the enumeration, for one with higher values.
template <class E>
inline constexpr int HIGHEST_ENUM_VALUE = 99;

/// The member that a stored number naming none becomes, where the nearest member would throw away what the number
/// stood for. Specialise it, beside the enumeration, with the member that loses nothing.
template <class E>
inline constexpr std::optional<E> UNKNOWN_ENUM_MEMBER = std::nullopt;

namespace detail {

template <auto VALUE>
constexpr const char* Signature() {
  return __PRETTY_FUNCTION__;
}

/// Picks the members out of the signatures for -1, 0, 1 and so on.
std::vector<EnumMember> ReadEnumMembers(std::initializer_list<const char*> signatures);

}  // namespace detail

template <class E>
const std::vector<EnumMember>& EnumMembers() {
  static const std::vector<EnumMember> members = []<int... INDEX>(std::integer_sequence<int, INDEX...>) {
    return detail::ReadEnumMembers({detail::Signature<static_cast<E>(INDEX - 1)>()...});
  }(std::make_integer_sequence<int, HIGHEST_ENUM_VALUE<E> + 2>());
  return members;
}

/// Every member, by rising value.
template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
  return values;
}

/// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.value == static_cast<std::int64_t>(value)) return member.name;
  }
  return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return {};
}

}  // namespace engine
