#pragma once

namespace engine {

/// Has the preferences saved when the app pauses and when it closes.
void InstallStorage();

}  // namespace engine
