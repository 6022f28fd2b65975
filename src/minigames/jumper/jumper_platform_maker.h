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
  bool NextPlatformExists() const { return m_next < m_platforms.size(); }
  ScreenPosition GetNextPlatformDirection() const;
  /// These two use the platform up.
  Ref<JumperPlatform> GetNextTargetPlatform();
  Vec3 GetNextTargetWrongPosition();
  void CollectDiamonds();

  void Created() override;

 private:
  Vec3 Heading() const;
  Vec3 AddPlatform(int index, Vec3 previous);
  void AddShard(int index, JumperPlatform& platform);
  void AddScenery(float finishY) const;
  void ShowCount(int count);

  ScreenPosition m_platformSpawnDirection = ScreenPosition::Top;
  Template<JumperPlatform> m_leftPlatformPrefab;
  Template<JumperPlatform> m_rightPlatformPrefab;
  Template<JumperDiamondShard> m_shardPrefab;
  Ref<JumperUIDiamondsCollector> m_diamondCollector;
  Ref<Label> m_text;
  int m_diamondsCount = 2;
  int m_shardsPerDiamond = 4;
  int m_platformCount = 10;
  float m_platformOffset = 15;
  float m_firstPlatformOffset = 10;
  float m_finishOffsetFromLastPlatform = 30;
  float m_centerOffset = 3.5f;

  int m_shardsSpawned = 0;
  std::vector<Ref<JumperPlatform>> m_platforms;
  std::size_t m_next = 0;
};

}  // namespace minigames
