#pragma once

// Kept as part of the game's named set, though nothing includes this header.

namespace packs {

/// Reserved for the order of bundles on a browser build; it has no fields yet.
struct WebGLAssetBundleOrder {};

}  // namespace packs
