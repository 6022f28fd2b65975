#pragma once

#include "world/common.h"

namespace world {

/// A gap that small bridges close. Before its first frame its Blockers go and its MiniBridges appear.
class Passages final : public Component {
 private:
  void Started() override;
};

}  // namespace world
