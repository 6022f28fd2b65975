#pragma once

#include "minigames/common.h"

namespace minigames {

/// A piece of a diamond that waits on a platform, and flies to the row of diamonds when it is landed on.
class JumperDiamondShard final : public Component {
 public:
  /// Also sets it rocking.
  void SetCallback(Callback collect);
  void Collect();

 private:
  Routine Fly();

  Callback m_onCollect;
  Vec3 m_startPos{0};
  float m_flyDuration = 0.35f;
  float m_timer = 0;
};

}  // namespace minigames
