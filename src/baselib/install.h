#pragma once

namespace baselib {

/// Registers the base library's components.
void InstallBaselib();

}  // namespace baselib
