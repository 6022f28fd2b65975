#pragma once

namespace commonui {

/// Registers the common UI's components.
void InstallCommonUi();

}  // namespace commonui
