/*
 * Builds the row of diamonds, fills them from the last to the first, and plays the closing show.
 * Collect gives each shard to the current diamond and moves on when that one is full. Flourish
 * runs its tweens in rounds, with a shared counter telling when a round is over.
 */
#include "minigames/jumper/jumper_ui_diamonds_collector.h"

#include "engine/tween/tween.h"

namespace minigames {

constexpr int WAVE_COUNT = 2;
constexpr float WAVE_SCALE = 1.7f;
constexpr float WAVE_STAGGER = 0.1f;
constexpr int FLASH_COUNT = 3;
constexpr float FLASH_SCALE = 1.8f;
constexpr float SWELL_DURATION = 0.2f;
constexpr float VANISH_DURATION = 0.5f;

void JumperUIDiamondsCollector::Describe(Fields<JumperUIDiamondsCollector>& fields) {
  fields.Required("UIdiamondPrefab", &JumperUIDiamondsCollector::m_diamondPrefab);
}

void JumperUIDiamondsCollector::Initialize(int totalDiamonds, int totalShards) {
  for (const auto& diamond : m_UIdiamonds) {
    if (diamond) diamond->Owner().Destroy();
  }
  m_UIdiamonds.clear();
  for (int i = 0; i < totalDiamonds; ++i) {
    m_UIdiamonds.push_back(m_diamondPrefab.Instantiate(Owner()));
    // Eight shards over two diamonds make four each; with no diamonds the loop never gets to the
    // division.
    m_UIdiamonds.back()->Initialize(totalShards / totalDiamonds);
  }
  m_currentUIDiamondId = totalDiamonds - 1;
}

void JumperUIDiamondsCollector::Collect() {
  if (m_UIdiamonds.empty()) return;
  JumperUIDiamond& diamond = *m_UIdiamonds.at(m_currentUIDiamondId);
  diamond.FillUp();
  // FillUp counts the shard at once, so fullness is known before the animation ends. The index
  // stops at 0.
  if (m_currentUIDiamondId >= 1 && diamond.IsFull()) --m_currentUIDiamondId;
}

Tween JumperUIDiamondsCollector::Counted(Tween tween) {
  return tween.Then(this, [this] { ++m_completedDiamonds; });
}

Routine JumperUIDiamondsCollector::AllDone() {
  co_await Until([this] { return m_completedDiamonds >= m_totalDiamonds; });
}

Routine JumperUIDiamondsCollector::Flourish() {
  m_totalDiamonds = static_cast<int>(m_UIdiamonds.size());
  for (int wave = 0; wave < WAVE_COUNT; ++wave) {
    // Reset before each round, or AllDone would pass on the last round's count.
    m_completedDiamonds = 0;
    float delay = 0;
    for (const auto& diamond : m_UIdiamonds) {
      Counted(Tween::Scale(diamond, WAVE_SCALE, SWELL_DURATION).PingPong(1).Delay(delay));
      delay += WAVE_STAGGER;
    }
    co_await AllDone();
  }
  m_completedDiamonds = 0;
  for (const auto& diamond : m_UIdiamonds) {
    Counted(Tween::Scale(diamond, FLASH_SCALE, SWELL_DURATION).PingPong(FLASH_COUNT).Ease(Ease::InOutCubic));
  }
  co_await AllDone();
  for (const auto& diamond : m_UIdiamonds) {
    // These are not counted, so the routine ends as the vanishing begins.
    Tween::RotateBy(diamond, {0, 0, -360}, VANISH_DURATION);
    Tween::Scale(diamond, 0, VANISH_DURATION).Ease(Ease::OutCubic);
  }
}

}  // namespace minigames
