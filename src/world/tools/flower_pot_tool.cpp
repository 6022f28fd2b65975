/*
 * Adds water and sound to the held tool: picking it up starts the particles, each held frame asks
 * for the pouring sound, and letting go or hiding stops both. Initialize must run first and needs
 * an emitter among the children, since the other methods use it unchecked.
 */
#include "world/tools/flower_pot_tool.h"

#include "core/sound/sound_interface.h"
#include "engine/particles/particle_emitter.h"

namespace world {

using core::ActivitySounds;
using core::SoundInterface;

void FlowerPotTool::Initialize() {
  ActivityTool::Initialize();
  m_ps = GetComponentInChildren<ParticleEmitter>();
}

void FlowerPotTool::Hide() {
  // Hiding can interrupt a pour, and the release that follows is ignored, so it has to stop here.
  StopPouring();
  ActivityTool::Hide();
}

void FlowerPotTool::SetToPicked() {
  SoundInterface::PlaySoundOneShot(ActivitySounds::WateringCanPickup);
  ActivityTool::SetToPicked();
  m_ps->Play();
}

void FlowerPotTool::SetToReleased() {
  StopPouring();
  ActivityTool::SetToReleased();
}

void FlowerPotTool::Update() {
  ActivityTool::Update();
  if (IsToolPicked()) SoundInterface::PlaySoundSafe(ActivitySounds::WateringPourWater, Owner(), 1, true);
}

void FlowerPotTool::StopPouring() {
  SoundInterface::StopSoundAt(Owner());
  m_ps->Stop();
}

}  // namespace world
