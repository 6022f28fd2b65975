#pragma once

namespace engine {

/// Registers cameras and renderers, and adds the visibility notices to the frame loop.
void InstallRender();

}  // namespace engine
