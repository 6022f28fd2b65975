#include "home/construction/home_animations.h"

#include "core/foundation/yielder.h"
#include "engine/rig/rig_renderer.h"

namespace home {

void HomeTierAnimation::Describe(Fields<HomeTierAnimation>& fields) {
  fields.Required("tier", &HomeTierAnimation::tier);
  fields.Optional("buildingAnimation", &HomeTierAnimation::buildingAnimation);
  fields.Optional("idleAnimation", &HomeTierAnimation::idleAnimation);
}

void HomeIslandsAnimations::Describe(Fields<HomeIslandsAnimations>& fields) {
  fields.Required("targetIsland", &HomeIslandsAnimations::targetIsland);
  fields.Optional("animations", &HomeIslandsAnimations::animations);
}

HomeTierAnimation HomeIslandsAnimations::Find(int tier) const {
  const auto found = std::ranges::find(animations, tier, &HomeTierAnimation::tier);
  return found == animations.end() ? HomeTierAnimation() : *found;
}

void HomeAnimations::Describe(Fields<HomeAnimations>& fields) {
  fields.Required("houseRig", &HomeAnimations::m_houseRig);
  fields.Optional("homeIslandsAnimations", &HomeAnimations::m_homeIslandsAnimations);
  fields.Optional("names", &HomeAnimations::m_names);
}

void HomeAnimations::SetTimeScale(float timeScale) { m_houseRig->timeScale = timeScale; }

const HomeIslandsAnimations* HomeAnimations::FindIsland(HomeType targetIsland) const {
  const auto found = std::ranges::find(m_homeIslandsAnimations, targetIsland, &HomeIslandsAnimations::targetIsland);
  return found == m_homeIslandsAnimations.end() ? nullptr : &*found;
}

void HomeAnimations::PlayIdleAnimation(HomeType targetIsland, int tier) {
  if (const auto* island = FindIsland(targetIsland)) PlayAnimationLoop(island->GetIdleAnimationString(tier));
}

void HomeAnimations::PlayBuildingAnimation(HomeType targetIsland, int tier, Callback callback) {
  if (const auto* island = FindIsland(targetIsland)) {
    PlayAnimationOneShot(island->GetActiveAnimationString(tier), island->GetIdleAnimationString(tier),
                         std::move(callback));
  }
}

void HomeAnimations::PlayDestroyedAnimation(HomeType targetIsland, bool isActive) {
  if (const auto* island = FindIsland(targetIsland)) {
    PlayAnimationLoop(isActive ? island->GetActiveAnimationString(0) : island->GetIdleAnimationString(0));
  }
}

void HomeAnimations::PlayAnimationOneShot(std::string target, std::string after, Callback callback) {
  m_oneShot.Stop();
  m_oneShot = StartRoutine(OneShot(std::move(target), std::move(after), std::move(callback)));
}

void HomeAnimations::PlayAnimationOneShot(HomeAnimation target, HomeAnimation after, Callback callback) {
  PlayAnimationOneShot(GetAnimationString(target), GetAnimationString(after), std::move(callback));
}

Routine HomeAnimations::OneShot(std::string target, std::string after, Callback callback) {
  const auto entry = PlayAnimation(target, false);
  co_await core::Yielder::Wait(entry ? entry->Duration() / m_houseRig->timeScale : 0);
  if (callback) callback();
  PlayAnimationLoop(after);
}

std::shared_ptr<TrackEntry> HomeAnimations::PlayAnimation(std::string_view name, bool loop) {
  return name.empty() ? nullptr : m_houseRig->Tracks().Play(0, name, loop);
}

std::string HomeAnimations::GetAnimationString(HomeAnimation animation) const {
  if (const auto found = m_names.find(animation); found != m_names.end()) return found->second;
  Log::Info("House animation was not found: {}", EnumName(animation));
  return {};
}

}  // namespace home
