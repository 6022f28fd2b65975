#pragma once

namespace baselib {

/// A place on the edge of the screen in the tap sequence of a hidden command.
enum class CommandPosEnum { LeftTop, Top, RightTop, Right, RightBottom, Bottom, LeftBottom, Left };

}  // namespace baselib
