#pragma once

namespace minigames {

/// Registers the components of the minigames.
void InstallMinigames();

}  // namespace minigames
