#pragma once

#include "minigames/common.h"

namespace minigames {

/// A child of a drag-and-drop activity that marks one of its looks, shown and hidden as a whole.
class DragDropStateObject : public Component {
 public:
  void Enable() { Owner().SetActive(true); }
  void Disable() { Owner().SetActive(false); }
};

/// What the activity looks like while it waits to be begun: the broken thing.
class DragDropWaiting final : public DragDropStateObject {};

/// What the activity looks like once it is finished.
class DragDropCompleted final : public DragDropStateObject {};

/// The parent of every batch.
class DragDropBatches final : public DragDropStateObject {};

}  // namespace minigames
