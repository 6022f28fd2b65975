#pragma once

#include "minigames/common.h"
#include "minigames/jumper/jumper_ui_diamond.h"

namespace minigames {

/// The row of diamonds that the shards fill, from the last to the first.
class JumperUIDiamondsCollector final : public Component {
 public:
  static void Describe(Fields<JumperUIDiamondsCollector>& fields);

  void Initialize(int totalDiamonds, int totalShards);
  void Collect();
  /// The diamonds pulse, flash and spin away.
  void FinishLevel() { StartRoutine(Flourish()); }
  const std::vector<Ref<JumperUIDiamond>>& Diamonds() const { return m_UIdiamonds; }

 private:
  Routine Flourish();
  /// Counts each diamond's end of the stage, and waits for all of them.
  Tween Counted(Tween tween);
  Routine AllDone();

  Template<JumperUIDiamond> m_diamondPrefab;
  std::vector<Ref<JumperUIDiamond>> m_UIdiamonds;
  int m_currentUIDiamondId = 0;
  int m_totalDiamonds = 0;
  int m_completedDiamonds = 0;
};

}  // namespace minigames
