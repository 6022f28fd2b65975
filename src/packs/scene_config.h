#pragma once

// Kept as part of the game's named set, though nothing includes this header.

#include <vector>

#include "packs/common.h"

namespace packs {

/// What a scene's configuration record would hold: its objects. The format has no fields yet.
struct SceneConfigData {
  struct Vector3 {
    static void Describe(Fields<Vector3>&) {}
  };
  struct Quaternion {
    static void Describe(Fields<Quaternion>&) {}
  };
  struct SceneObject {
    static void Describe(Fields<SceneObject>&) {}
  };

  static void Describe(Fields<SceneConfigData>& fields) {
    fields.Optional("SceneObjects", &SceneConfigData::SceneObjects);
  }

  std::vector<SceneObject> SceneObjects;
};

/// The record that a scene's SceneConfigPath names.
struct SceneConfig {
  static void Describe(Fields<SceneConfig>& fields) { fields.Optional("Data", &SceneConfig::Data); }

  SceneConfigData Data;
};

}  // namespace packs
