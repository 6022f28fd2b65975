#pragma once

#include "core/foundation/singleton.h"
#include "core/saves/island/island.h"
#include "world/common.h"

namespace world {

/// An island's register of its zones and their activities.
class ActivityManager final : public core::Singleton<ActivityManager> {
 public:
  static inline Event<> OnActivityStarted;
  static inline Event<> OnActivityCompleted;

  core::Island GetIsland() const { return m_island; }

 private:
  core::Island m_island = core::Island::Jungle;
};

}  // namespace world
