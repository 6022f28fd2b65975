#pragma once

#include <string_view>

namespace commonui {

/// Where a more-games button stands; its name is the parameter of the button's reports.
enum class MoreGameType { moregame_butt_main_entry = 0, moregame_butt_game_own = 1 };

constexpr std::string_view NameOf(MoreGameType type) {
  return type == MoreGameType::moregame_butt_main_entry ? "moregame_butt_main_entry" : "moregame_butt_game_own";
}

}  // namespace commonui
