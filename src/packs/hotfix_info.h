#pragma once

namespace packs {

/// Reserved for a description of hot fixes; it has no fields yet.
struct HotfixInfo {};

}  // namespace packs
