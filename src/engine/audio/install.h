#pragma once

namespace engine {

/// Registers the sound components and keeps time for them. It opens no device.
void InstallAudio();

}  // namespace engine
