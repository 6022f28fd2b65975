#pragma once

namespace engine {

/// Has the preferences saved when the app pauses and when it closes, and held-back saves tried again.
void InstallStorage();

}  // namespace engine
