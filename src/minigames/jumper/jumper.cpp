/*
 * Turns the number of earlier wins into a climb length and a reward count, passes both to the
 * climb through the static JumperData, and polls that same data for the result. Initialize has to
 * run before Begin, which publishes the numbers computed there.
 */
#include "minigames/jumper/jumper.h"

#include <cmath>

#include "core/saves/island/island_activity_data.h"

namespace minigames {

void Jumper::Describe(Fields<Jumper>& fields) {
  fields.Base<Minigame>();
  fields.Base<JumperSettings>();
  fields.Optional("minJumpCount", &Jumper::m_minJumpCount);
  fields.Optional("maxJumpCount", &Jumper::m_maxJumpCount);
  fields.Optional("jumpCountIncrement", &Jumper::m_jumpCountIncrement);
  fields.Optional("rewardEveryXPlatforms", &Jumper::m_rewardEveryXPlatforms);
}

void Jumper::Initialize() {
  Minigame::Initialize();
  const int wins = Data() ? Data()->completedCount : 0;
  // With the default values, 3 wins give 15 + 5 * 3 = 30 jumps, and from 5 wins on the count stays
  // at 40.
  m_jumpCountToComplete = std::clamp(m_minJumpCount + m_jumpCountIncrement * wins, m_minJumpCount, m_maxJumpCount);
  m_rewardCount = static_cast<int>(
      std::ceil(static_cast<float>(m_jumpCountToComplete) / static_cast<float>(m_rewardEveryXPlatforms)));
}

void Jumper::Begin() {
  Minigame::Begin();
  ApplySettings();
}

void Jumper::ApplySettings() const {
  JumperData::settings = *this;
  JumperData::jumpCountToComplete = m_jumpCountToComplete;
  JumperData::rewardCount = m_rewardCount;
  // Clears the last climb's result, or Update would end the new one at once.
  JumperData::isSuccess = JumperData::isCompleted = false;
}

void Jumper::Update() {
  if (IsActivityInProgress() && JumperData::isCompleted) JumperData::isSuccess ? Complete() : Reset();
}

}  // namespace minigames
