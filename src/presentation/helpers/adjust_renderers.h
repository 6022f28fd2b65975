#pragma once

#include "presentation/common.h"

namespace presentation {

class AdjustRenderer;

/// Works every AdjustRenderer beneath its object at once.
/// Kept as part of the game's named set, though no scene places it.
class AdjustRenderers final : public Component {
 public:
  static void Describe(Fields<AdjustRenderers>& fields);

  void AdoptSprites();
  void ResetSprites();

 private:
  void ForEach(void (AdjustRenderer::*command)());
};

}  // namespace presentation
