#pragma once

#include <string>

#include "packs/common.h"

namespace packs {

/// The main app's launch template: once made, it enters the game's own launch scene.
class MainAppLaunch : public Component {
 public:
  static void Describe(Fields<MainAppLaunch>& fields);

  void Started() override;

  std::string scene = "Launch";
};

}  // namespace packs
