#pragma once

namespace appshell {

/// The moment at which an interstitial is asked for. Sent by value.
enum class InterstitialLocation { Default, Startup, HomeScreen, LevelComplete };

}  // namespace appshell
