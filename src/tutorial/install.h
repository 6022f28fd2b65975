#pragma once

namespace tutorial {

/// Registers the components of the first run.
void InstallTutorial();

}  // namespace tutorial
