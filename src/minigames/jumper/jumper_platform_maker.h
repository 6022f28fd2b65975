/*
 * Declares the singleton that owns the column's platforms and a cursor, m_next, that divides those
 * already handed out from those still ahead. The player controller calls Initialize as it starts,
 * then for each jump asks for the next direction and takes the next platform. It reads a used-up
 * list as the end of the climb and then calls CollectDiamonds. The rescued creature adds
 * RescueObjectPlacePosition to its last landing point, so that vector is an offset and not a place
 * in the world.
 */
#pragma once

#include "core/foundation/singleton.h"
#include "engine/ui/label.h"
#include "minigames/common.h"
#include "minigames/jumper/jumper_data.h"
#include "minigames/jumper/jumper_ui_diamonds_collector.h"

namespace minigames {

/// Lays out the column, and hands out its platforms, nearest first.
class JumperPlatformMaker final : public core::Singleton<JumperPlatformMaker> {
 public:
  static void Describe(Fields<JumperPlatformMaker>& fields);

  /// Builds the level.
  void Initialize();
  ScreenPosition Direction() const { return m_platformSpawnDirection; }
  int PlatformCount() const { return m_platformCount; }
  // False for an empty list too, since the cursor starts at 0 and the size is then 0.
  bool NextPlatformExists() const { return m_next < m_platforms.size(); }
  ScreenPosition GetNextPlatformDirection() const;
  /// These two use the platform up.
  Ref<JumperPlatform> GetNextTargetPlatform();
  Vec3 GetNextTargetWrongPosition();
  void CollectDiamonds();
  Vec3 StartPosition() const { return m_startPos; }
  Vec3 FinishPosition() const { return m_finishPos; }
  /// Where the rescued creature settles, from the last landing point.
  Vec3 RescueObjectPlacePosition() const { return m_rescueObjectPlacePosition; }

  void Created() override;

 private:
  bool IsSideways() const;
  Vec3 Heading() const;
  Vec3 AddPlatform(int index, Vec3 previous);
  void AddFinalPlatform(Vec3 last);
  void AddShard(int index, JumperPlatform& platform);
  void AddScenery() const;
  void ShowCount(int count);

  ScreenPosition m_platformSpawnDirection = ScreenPosition::Top;
  Template<JumperPlatform> m_leftPlatformPrefab;
  Template<JumperPlatform> m_rightPlatformPrefab;
  Template<JumperPlatform> m_topPlatformPrefab;
  Template<JumperPlatform> m_bottomPlatformPrefab;
  Template<JumperPlatform> m_platform1;
  Template<JumperPlatform> m_platform2;
  Template<JumperDiamondShard> m_shardPrefab;
  Ref<JumperUIDiamondsCollector> m_diamondCollector;
  Ref<Label> m_text;
  int m_diamondsCount = 2;
  int m_shardsPerDiamond = 4;
  int m_totalShards = 0;
  int m_platformCount = 10;
  float m_platformOffset = 15;
  float m_firstPlatformOffset = 10;
  float m_finishOffsetFromLastPlatform = 30;
  float m_centerOffset = 3.5f;
  Vec3 m_startPos{0};
  Vec3 m_finishPos{0};
  Vec3 m_rescueObjectPlacePosition{0};

  int m_shardsSpawned = 0;
  std::vector<Ref<JumperPlatform>> m_platforms;
  // Index of the nearest platform not yet handed out; it has reached the list's size when none is
  // left.
  std::size_t m_next = 0;
};

}  // namespace minigames
