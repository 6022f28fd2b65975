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

 private:
  Routine Flourish();

  Template<JumperUIDiamond> m_diamondPrefab;
  std::vector<Ref<JumperUIDiamond>> m_diamonds;
  int m_currentDiamond = 0;
};

}  // namespace minigames
