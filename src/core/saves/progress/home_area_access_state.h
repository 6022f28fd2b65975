#pragma once

#include "engine/assets/enum_names.h"

namespace core {

/// How far the passage to an area of the home island has come. Saved by value.
enum class HomeAreaAccessState { Disabled, Enabled, Open };

}  // namespace core

/// A state that no save writes opens the area: a closed one could hide creatures that live there for good.
template <>
inline constexpr std::optional<core::HomeAreaAccessState> engine::UNKNOWN_ENUM_MEMBER<core::HomeAreaAccessState> =
    core::HomeAreaAccessState::Open;
