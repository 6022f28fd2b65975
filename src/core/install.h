#pragma once

namespace core {

/// Registers the components of the game's core.
void InstallCore();

}  // namespace core
