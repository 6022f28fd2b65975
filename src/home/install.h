#pragma once

namespace home {

/// Registers the components of the home island.
void InstallHome();

}  // namespace home
