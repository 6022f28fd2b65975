#pragma once

namespace core {

/// Saved by value. The names are also those of the scenes and of the island files.
enum class Island { Jungle, Desert, Ice, Fairytale, Home };

/// A part of an island with activities of its own. Saved by value.
enum class IslandZoneId { Main, Sub1, Sub2 };

}  // namespace core
