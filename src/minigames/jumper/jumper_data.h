#pragma once

#include "minigames/common.h"
#include "minigames/jumper/jumper_platform.h"
#include "minigames/jumper/jumper_rescue_object.h"

namespace minigames {

/// These mark the roots of the templates that a level is put together from.
class JumperBackground final : public Component {};
class JumperStem final : public Component {};
/// Kept as part of the game's named set, though no scene places it.
class JumperStemEndcap final : public Component {};
class JumperStart final : public Component {};
class JumperFinish final : public Component {};
class JumperDecoration final : public Component {};

/// How an island wants its climb. A distance of 0, no direction or no template keeps the scene's own.
struct JumperSettings {
  static void Describe(Fields<JumperSettings>& fields);

  ScreenPosition platformSpawnDirection = ScreenPosition::None;
  bool platformsCanFall = true;
  Vec3 finalPlatformOffset{0};
  Vec3 rescueObjectPlaceOffset{0};
  float jumpHeight = 0;
  float platformDistanceFromCenter = 0;
  float startDistanceToPlatform = 0;
  float finishDistanceFromLastPlatform = 0;
  float endingAnimDuration = 0;
  float endingZoomValue = 0.6f;
  Template<JumperRescueObject> rescueObject;
  Template<JumperBackground> background;
  Template<JumperStem> stem;
  Template<JumperStart> start;
  Template<JumperFinish> finish;
  Template<JumperStemEndcap> stemEndcap1;
  Template<JumperStemEndcap> stemEndcap2;
  Template<JumperPlatform> platform1;
  Template<JumperPlatform> platform2;
  Template<JumperDiamondShard> shardPrefab;
  std::vector<Template<JumperDecoration>> decorations;
};

/// What the island hands to the climb's scene, and the result that comes back.
struct JumperData {
  static inline JumperSettings settings;
  static inline int jumpCountToComplete = 0;
  static inline int rewardCount = 0;
  static inline bool isSuccess = false;
  static inline bool isCompleted = false;
};

}  // namespace minigames
