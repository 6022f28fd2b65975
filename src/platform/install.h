#pragma once

namespace platform {

/// Registers the components of the desktop's dialogs. DesktopLayer::Start connects the layer itself.
void InstallPlatform();

}  // namespace platform
