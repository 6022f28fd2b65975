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
};

}  // namespace minigames
