#pragma once

namespace home {

/// The part of InstallHome that registers the plots, their construction and the hatching robot.
void InstallVillage();

}  // namespace home
