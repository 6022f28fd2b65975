#pragma once

namespace packs {

/// Reserved for the order of bundles on a browser build; it has no fields yet.
struct WebGLAssetBundleOrder {};

}  // namespace packs
