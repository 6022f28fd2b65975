#pragma once

#include <vector>

#include "engine/scene/layers.h"
#include "minigames/common.h"

namespace engine {
class Sprite;
}

namespace minigames {

class DragDropPartReward;

/// A place where a part of a drag-and-drop batch belongs. Its sprite is the outline that shows where, until a part
/// settles on it; the part takes its position and its turn.
class DragDropTarget final : public Component {
 public:
  /// Once until the next Reset, however many parts list it.
  void Initialize();
  /// Shows its outline.
  void Enable();
  /// Shows its part rewards and hides its outline.
  void Disable();
  /// It must be initialised again.
  void Reset();
  /// Taken by a part; its outline returns to its own order.
  void Assign();
  void InitializeRewards();
  void ShowRewards();
  void SetRenderOrder(int layerInOrder);
  void RenderBelowPickedPart(int pickedUpPartLayer) { SetRenderOrder(pickedUpPartLayer - 1); }

  /// Where a part sits on it: a hair in front of it, so that the part is drawn over the outline.
  Vec3 Position() const { return m_position; }
  Quat LocalRotation() const { return m_localRotation; }
  bool IsOccupied() const { return m_partHasBeenAssigned; }
  void SetOccupied(bool isOccupied) { m_partHasBeenAssigned = isOccupied; }
  SortingLayer SortingLayerID() const;
  int InitialSortingOrder() const { return m_initialSortingOrder; }

 private:
  Vec3 m_position{0};
  Quat m_localRotation{1, 0, 0, 0};
  Ref<Sprite> m_sr;
  int m_initialSortingOrder = 0;
  std::vector<Ref<DragDropPartReward>> m_partRewards;
  bool m_initialized = false;
  bool m_partHasBeenAssigned = false;
};

}  // namespace minigames
