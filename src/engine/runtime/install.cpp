/*
 * Sets the memory policy first, then installs the modules one after another. InstallRig throws if
 * another type already has one of its component names, and the modules listed after it are then
 * not installed.
 */
#include "engine/runtime/install.h"

#include "engine/audio/install.h"
#include "engine/base/memory.h"
#include "engine/input/install.h"
#include "engine/particles/install.h"
#include "engine/physics/install.h"
#include "engine/render/install.h"
#include "engine/rig/install.h"
#include "engine/scene/install.h"
#include "engine/storage/install.h"
#include "engine/tween/install.h"
#include "engine/ui/install.h"
#include "engine/video/install.h"

namespace engine {

void InstallEngine() {
  Memory::ReturnLargeBlocksAtOnce();
  InstallScene();
  InstallStorage();
  InstallRender();
  InstallInput();
  InstallPhysics();
  InstallUi();
  InstallTween();
  InstallRig();
  InstallParticles();
  InstallAudio();
  InstallVideo();
}

}  // namespace engine
