#pragma once

namespace packs {

/// Registers the content packs' components.
void InstallPacks();

}  // namespace packs
