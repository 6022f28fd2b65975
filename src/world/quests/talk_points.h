#pragma once

// Kept as part of the game's named set, though nothing includes this header.

#include <vector>

#include "world/common.h"

namespace world {

/// The places that a giver speaks of for one quest.
struct TalkPoints {
  std::vector<Ref<Object>> talkPoints;
};

/// Those of all its quests.
struct QuestTalkPoints {
  std::vector<TalkPoints> quests;
};

}  // namespace world
