#pragma once

namespace engine {

/// The keys that the game can ask about, under the names that window events give them.
enum class Key { Escape, Menu, Return, Backspace, Tab, Space, Left, Right, Up, Down, A, D, S, W };

}  // namespace engine
