#pragma once

#include "commonui/common.h"

namespace commonui {

/// Keeps its object only in a build whose promotion service is set: without one, what it stands on is switched off
/// before it starts, so that nothing asks the network.
class ShownWhenPromoted final : public Component {
 public:
  static void Describe(Fields<ShownWhenPromoted>& /*fields*/) {}

 private:
  void Created() override;
};

}  // namespace commonui
