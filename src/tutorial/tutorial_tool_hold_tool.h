#pragma once

#include "tutorial/common.h"
#include "world/tools/flower_pot_tool.h"

namespace tutorial {

/// The first run's watering can: it waits hidden until the child stands by the plant, then pours while dragged and
/// springs back when let go.
class TutorialToolHoldTool final : public world::FlowerPotTool {
 public:
  static void Describe(Fields<TutorialToolHoldTool>& fields);

  Event<> OnToolPicked;
  Event<> OnToolReleased;

  /// Takes where it now stands as its place, and grows in there.
  void Begin();
  void SetToPicked() override;
  void SetToReleased() override;

  /// Where the hint's swipe starts.
  Ref<Object> ToolHintPosition() const { return m_toolHintPosition ? m_toolHintPosition : Ref<Object>(Owner()); }

 private:
  Ref<Object> m_toolHintPosition;
};

}  // namespace tutorial
