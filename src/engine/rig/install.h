#pragma once

namespace engine {

/// Registers the components that show rigs and follow their bones.
void InstallRig();

}  // namespace engine
