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
  m_diamonds.clear();
  for (int i = 0; i < totalDiamonds; ++i) {
    m_diamonds.push_back(m_diamondPrefab.Instantiate(Owner()));
    m_diamonds.back()->Initialize(totalShards / totalDiamonds);
  }
  m_currentDiamond = totalDiamonds - 1;
}

void JumperUIDiamondsCollector::Collect() {
  JumperUIDiamond& diamond = *m_diamonds.at(m_currentDiamond);
  diamond.FillUp();
  if (m_currentDiamond > 0 && diamond.IsFull()) --m_currentDiamond;
}

Routine JumperUIDiamondsCollector::Flourish() {
  Tween last;
  for (int wave = 0; wave < WAVE_COUNT; ++wave) {
    float delay = 0;
    for (const auto& diamond : m_diamonds) {
      last = Tween::Scale(diamond, WAVE_SCALE, SWELL_DURATION).PingPong(1).Delay(delay);
      delay += WAVE_STAGGER;
    }
    co_await last;
  }
  for (const auto& diamond : m_diamonds) {
    last = Tween::Scale(diamond, FLASH_SCALE, SWELL_DURATION).PingPong(FLASH_COUNT).Ease(Ease::InOutCubic);
  }
  co_await last;
  for (const auto& diamond : m_diamonds) {
    Tween::RotateBy(diamond, {0, 0, -360}, VANISH_DURATION);
    Tween::Scale(diamond, 0, VANISH_DURATION).Ease(Ease::OutCubic);
  }
}

}  // namespace minigames
