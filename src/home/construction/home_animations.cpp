/*
 * Picks a house's animations by area and tier, or by a HomeAnimation value, and plays them on
 * track 0 of its rig. Both ways end in names that go to PlayAnimation. A one-shot waits out the
 * length of its animation in a routine, then raises m_cachedAnimationCallback, which runs the
 * caller's callback and starts the loop that follows. That event and m_oneShot are shared by all
 * one-shots, so a new one replaces the one before it.
 */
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
  // The first entry wins if a tier is listed twice. An unlisted tier gives a default entry with
  // empty names, which PlayAnimation ignores.
  const auto found = std::ranges::find(animations, tier, &HomeTierAnimation::tier);
  return found == animations.end() ? HomeTierAnimation() : *found;
}

// Ties a field's key to its member, so one table serves both Describe and GetAnimationString.
struct HomeAnimations::NameField {
  const char* key;
  std::string HomeAnimations::*member;
};

// The position is the enum value: DesertDestroyedInactive is 8 and picks the ninth entry. An entry
// moved here but not in the enum would make values play each other's animations.
const HomeAnimations::NameField HomeAnimations::NAME_FIELDS[] = {
    {"jungleDestroyedInactive", &HomeAnimations::m_jungleDestroyedInactive},
    {"jungleDestroyedActive", &HomeAnimations::m_jungleDestroyedActive},
    {"jungleBuildingFirstFloor", &HomeAnimations::m_jungleBuildingFirstFloor},
    {"jungleIdleFirstFloor", &HomeAnimations::m_jungleIdleFirstFloor},
    {"jungleBuildingSecondFloor", &HomeAnimations::m_jungleBuildingSecondFloor},
    {"jungleIdleSecondFloor", &HomeAnimations::m_jungleIdleSecondFloor},
    {"jungleBuildingThirdFloor", &HomeAnimations::m_jungleBuildingThirdFloor},
    {"jungleIdleThirdFloor", &HomeAnimations::m_jungleIdleThirdFloor},
    {"desertDestroyedInactive", &HomeAnimations::m_desertDestroyedInactive},
    {"desertDestroyedActive", &HomeAnimations::m_desertDestroyedActive},
    {"desertBuildingFirstFloor", &HomeAnimations::m_desertBuildingFirstFloor},
    {"desertIdleFirstFloor", &HomeAnimations::m_desertIdleFirstFloor},
    {"desertBuildingSecondFloor", &HomeAnimations::m_desertBuildingSecondFloor},
    {"desertIdleSecondFloor", &HomeAnimations::m_desertIdleSecondFloor},
    {"desertBuildingThirdFloor", &HomeAnimations::m_desertBuildingThirdFloor},
    {"desertIdleThirdFloor", &HomeAnimations::m_desertIdleThirdFloor},
};

void HomeAnimations::Describe(Fields<HomeAnimations>& fields) {
  fields.Required("houseRig", &HomeAnimations::m_houseRig);
  fields.Optional("homeIslandsAnimations", &HomeAnimations::m_homeIslandsAnimations);
  for (const NameField& field : NAME_FIELDS) fields.Optional(field.key, field.member);
}

// Starts from the rig's own speed, so that the wait in OneShot fits it even if SetTimeScale is
// never called.
void HomeAnimations::Started() { m_timeScale = m_houseRig->timeScale; }

// The two are set together, because OneShot divides by m_timeScale to learn how long the rig will
// take.
void HomeAnimations::SetTimeScale(float timeScale) { m_timeScale = m_houseRig->timeScale = timeScale; }

// Null for an area that is not listed. The pointer leads into m_homeIslandsAnimations, so it holds
// only while that list is unchanged.
const HomeIslandsAnimations* HomeAnimations::FindIsland(HomeType targetIsland) const {
  const auto found = std::ranges::find(m_homeIslandsAnimations, targetIsland, &HomeIslandsAnimations::targetIsland);
  return found == m_homeIslandsAnimations.end() ? nullptr : &*found;
}

void HomeAnimations::PlayIdleAnimation(HomeType targetIsland, int tier) {
  if (const auto* island = FindIsland(targetIsland)) PlayAnimationLoop(island->GetIdleAnimationString(tier));
}

void HomeAnimations::PlayBuildingAnimation(HomeType targetIsland, int tier, Callback callback) {
  // For an area that is not listed nothing plays, and the callback isn't called either.
  if (const auto* island = FindIsland(targetIsland)) {
    PlayAnimationOneShot(island->GetActiveAnimationString(tier), island->GetIdleAnimationString(tier),
                         std::move(callback));
  }
}

void HomeAnimations::PlayDestroyedAnimation(HomeType targetIsland, bool isActive) {
  if (const auto* island = FindIsland(targetIsland)) {
    // Tier 0 keeps the active damaged house under its building name and the inactive one under its
    // idle name.
    PlayAnimationLoop(isActive ? island->GetActiveAnimationString(0) : island->GetIdleAnimationString(0));
  }
}

void HomeAnimations::PlayAnimationOneShot(std::string target, std::string after, Callback callback) {
  m_oneShot.Stop();
  // The event outlives a single one-shot. Without clearing it, the callback of a stopped one would
  // run at the end of this one.
  m_cachedAnimationCallback.Clear();
  if (callback) m_cachedAnimationCallback.Add(std::move(callback));
  m_cachedAnimationCallback.Add(this, [this, after = std::move(after)] { PlayAnimationLoop(after); });
  m_oneShot = StartRoutine(OneShot(std::move(target)));
}

void HomeAnimations::PlayAnimationOneShot(HomeAnimation target, HomeAnimation after, Callback callback) {
  PlayAnimationOneShot(GetAnimationString(target), GetAnimationString(after), std::move(callback));
}

Routine HomeAnimations::OneShot(std::string target) {
  const auto entry = PlayAnimation(target, false);
  // An animation of 3 seconds at a time scale of 1.5 is waited on for 2. An empty name has no
  // entry, so the wait is 0 and the callback and the loop still follow.
  co_await core::Yielder::Wait(entry ? entry->Duration() / m_timeScale : 0);
  m_cachedAnimationCallback.Raise();
}

std::shared_ptr<TrackEntry> HomeAnimations::PlayAnimation(std::string_view name, bool loop) {
  return name.empty() ? nullptr : m_houseRig->Tracks().Play(0, name, loop);
}

std::string HomeAnimations::GetAnimationString(HomeAnimation animation) const {
  const auto index = static_cast<std::size_t>(animation);
  // A value beyond the table is logged and gives an empty name, which leaves the rig as it is.
  if (index < std::size(NAME_FIELDS)) return this->*NAME_FIELDS[index].member;
  Log::Info("House animation was not found: {}", static_cast<int>(animation));
  return {};
}

}  // namespace home
