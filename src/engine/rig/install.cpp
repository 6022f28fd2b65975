/*
 * Registers the rig components under their class names, by which scenes then refer to them.
 */
#include "engine/rig/install.h"

#include "engine/rig/bone_pin.h"
#include "engine/rig/rig_graphic.h"
#include "engine/rig/rig_renderer.h"
#include "engine/rig/rig_slice.h"

namespace engine {

void InstallRig() { RegisterComponents<RigRenderer, RigSlice, RigGraphic, BonePin>(); }

}  // namespace engine
