#pragma once

#include <string>

#include "core/common.h"

namespace core {

/// Where the creature stood when it last saved.
struct PlayerData {
  static void Describe(Fields<PlayerData>& fields) {
    fields.Optional("lastScene", &PlayerData::lastScene);
    fields.Optional("lastSeenPosition", &PlayerData::lastSeenPosition);
  }

  std::string lastScene;
  Vec3 lastSeenPosition{0};
};

}  // namespace core
