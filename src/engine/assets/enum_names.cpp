/*
 * Picks enum member names out of compiler signatures, counting values up from -1 in the order
 * given.
 */
#include "engine/assets/enum_names.h"

namespace engine::detail {

std::vector<EnumMember> ReadEnumMembers(std::initializer_list<const char*> signatures) {
  std::vector<EnumMember> members;
  std::int64_t value = -1;
  for (std::string_view signature : signatures) {
    // A member reads "... [VALUE = core::Island::Ice]", any other value "... [VALUE = (core::Island)7]".
    signature.remove_suffix(1);
    // "core::Island::Ice" leaves "Ice"; "(core::Island)7" leaves "7", which names no member but
    // still counts.
    const std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
    const bool isNumber = name.find_first_not_of("-0123456789") == std::string_view::npos;
    if (!isNumber) members.push_back({name, value});
    ++value;
  }
  return members;
}

}  // namespace engine::detail
