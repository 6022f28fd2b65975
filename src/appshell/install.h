#pragma once

namespace appshell {

/// Registers the app shell's components.
void InstallAppShell();

}  // namespace appshell
