#pragma once

namespace engine {

/// Registers the UI components and adds their layout, drawing and touching. Comes after InstallRender and InstallInput.
void InstallUi();

}  // namespace engine
