#pragma once

namespace engine {

/// Installs every module of the engine.
void InstallEngine();

}  // namespace engine
