#pragma once

// Kept as part of the game's named set, though nothing includes this header.

namespace packs {

/// Reserved for a description of hot fixes; it has no fields yet.
struct HotfixInfo {};

}  // namespace packs
