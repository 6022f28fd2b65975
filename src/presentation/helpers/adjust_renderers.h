#pragma once

#include "presentation/common.h"

namespace presentation {

class AdjustRenderer;

/// Works every AdjustRenderer beneath its object at once.
class AdjustRenderers final : public Component {
 public:
  static void Describe(Fields<AdjustRenderers>& fields);

  void AdoptSprites();
  void ResetSprites();

 private:
  void ForEach(void (AdjustRenderer::*command)());
};

}  // namespace presentation
