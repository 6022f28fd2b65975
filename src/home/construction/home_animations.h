#pragma once

#include <string>

#include "core/saves/home/home_type.h"
#include "home/common.h"

namespace engine {
class RigRenderer;
class TrackEntry;
}  // namespace engine

namespace home {

enum class HomeAnimation {
  JungleDestroyedInactive,
  JungleDestroyedActive,
  JungleBuildingFirstFloor,
  JungleIdleFirstFloor,
  JungleBuildingSecondFloor,
  JungleIdleSecondFloor,
  JungleBuildingThirdFloor,
  JungleIdleThirdFloor,
  DesertDestroyedInactive,
  DesertDestroyedActive,
  DesertBuildingFirstFloor,
  DesertIdleFirstFloor,
  DesertBuildingSecondFloor,
  DesertIdleSecondFloor,
  DesertBuildingThirdFloor,
  DesertIdleThirdFloor,
};

/// The two animations of one floor. Those of tier 0 are the damaged house, active and inactive.
struct HomeTierAnimation {
  static void Describe(Fields<HomeTierAnimation>& fields);

  int tier = 0;
  std::string buildingAnimation;
  std::string idleAnimation;
};

/// The floors of one area's house.
struct HomeIslandsAnimations {
  static void Describe(Fields<HomeIslandsAnimations>& fields);

  /// Empty for a tier that is not listed.
  std::string GetActiveAnimationString(int tier) const { return Find(tier).buildingAnimation; }
  std::string GetIdleAnimationString(int tier) const { return Find(tier).idleAnimation; }
  HomeTierAnimation Find(int tier) const;

  HomeType targetIsland = HomeType::Any;
  std::vector<HomeTierAnimation> animations;
};

/// Animates a house that is one rig and is built floor by floor. An area that is not listed, or an empty name, leaves
/// it playing what it was.
/// Kept as part of the game's named set, though no scene places it.
class HomeAnimations final : public Component {
 public:
  static void Describe(Fields<HomeAnimations>& fields);

  void SetTimeScale(float timeScale);
  void PlayIdleAnimation(HomeType targetIsland, int tier);
  void PlayBuildingAnimation(HomeType targetIsland, int tier, Callback callback);
  void PlayDestroyedAnimation(HomeType targetIsland, bool isActive);

  /// Calls back, then loops `after`. A one-shot that is still running never does either.
  void PlayAnimationOneShot(std::string target, std::string after, Callback callback);
  void PlayAnimationOneShot(HomeAnimation target, HomeAnimation after, Callback callback);
  void PlayAnimationLoop(std::string_view name) { PlayAnimation(name, true); }
  void PlayAnimationLoop(HomeAnimation animation) { PlayAnimationLoop(GetAnimationString(animation)); }
  std::shared_ptr<TrackEntry> PlayAnimation(std::string_view name, bool loop);
  std::string GetAnimationString(HomeAnimation animation) const;

 private:
  const HomeIslandsAnimations* FindIsland(HomeType targetIsland) const;
  Routine OneShot(std::string target);

  void Started() override;

  struct NameField;
  /// In the order of HomeAnimation.
  static const NameField NAME_FIELDS[];

  Ref<RigRenderer> m_houseRig;
  std::vector<HomeIslandsAnimations> m_homeIslandsAnimations;
  std::string m_jungleDestroyedInactive;
  std::string m_jungleDestroyedActive;
  std::string m_jungleBuildingFirstFloor;
  std::string m_jungleIdleFirstFloor;
  std::string m_jungleBuildingSecondFloor;
  std::string m_jungleIdleSecondFloor;
  std::string m_jungleBuildingThirdFloor;
  std::string m_jungleIdleThirdFloor;
  std::string m_desertDestroyedInactive;
  std::string m_desertDestroyedActive;
  std::string m_desertBuildingFirstFloor;
  std::string m_desertIdleFirstFloor;
  std::string m_desertBuildingSecondFloor;
  std::string m_desertIdleSecondFloor;
  std::string m_desertBuildingThirdFloor;
  std::string m_desertIdleThirdFloor;
  float m_timeScale = 1;
  /// What the running one-shot calls when it ends.
  Event<> m_cachedAnimationCallback;
  Routine m_oneShot;
};

}  // namespace home
