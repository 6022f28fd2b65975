#pragma once

#include "minigames/common.h"
#include "minigames/frame/minigame.h"
#include "minigames/jumper/jumper_data.h"

namespace minigames {

/// The island's launcher of the climb, which grows longer with every win.
class Jumper final : public Minigame, public JumperSettings {
 public:
  static void Describe(Fields<Jumper>& fields);

  void Initialize() override;
  void Begin() override;
  int JumpCountToComplete() const { return m_jumpCountToComplete; }
  int RewardCount() const { return m_rewardCount; }

 private:
  void Update() override;
  void ApplySettings() const;

  int m_minJumpCount = 15;
  int m_maxJumpCount = 40;
  int m_jumpCountIncrement = 5;
  int m_rewardEveryXPlatforms = 10;
  int m_jumpCountToComplete = 0;
};

}  // namespace minigames
