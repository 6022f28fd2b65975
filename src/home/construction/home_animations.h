#pragma once

#include <map>
#include <string>

#include "home/common.h"
#include "home/home_type.h"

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
  Routine OneShot(std::string target, std::string after, Callback callback);

  Ref<RigRenderer> m_houseRig;
  std::vector<HomeIslandsAnimations> m_homeIslandsAnimations;
  std::map<HomeAnimation, std::string> m_names;
  Routine m_oneShot;
};

}  // namespace home
