#pragma once

namespace presentation {

/// Registers the components of the presentation layer.
void InstallPresentation();

}  // namespace presentation
