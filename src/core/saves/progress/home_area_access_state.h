#pragma once

namespace core {

/// How far the passage to an area of the home island has come. Saved by value.
enum class HomeAreaAccessState { Disabled, Enabled, Open };

}  // namespace core
