#pragma once

namespace baselib {

/// Registers the pointer listeners and the UI toolkit's components. Part of the base library's Install.
void InstallUiToolkit();

}  // namespace baselib
