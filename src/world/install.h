#pragma once

namespace world {

/// Registers the components of the islands and of the creature that explores them.
void InstallWorld();

}  // namespace world
