#pragma once

#include "engine/ui/mask.h"

namespace engine {

/// Cuts off what leaves its rectangle, which should be upright. It is the cheapest mask.
class ClipArea final : public Mask {
 public:
  void Begin(DrawList& list) const override { list.PushClip(GetRect().Area()); }
  void End(DrawList& list) const override { list.PopClip(); }
};

}  // namespace engine
