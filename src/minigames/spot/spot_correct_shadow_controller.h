#pragma once

#include <vector>

#include "minigames/common.h"
#include "minigames/spot/spot_correct_floor.h"

namespace minigames {

/// Fades the shadows of the stage's floors, so that those in play are lit and the rest wait in the dark.
class SpotCorrectShadowController final : public Component {
 public:
  static constexpr float FADE_DURATION = 1;
  static void Describe(Fields<SpotCorrectShadowController>& fields);

  void Initialize();
  Routine FadeFloorShadows(int floorIndex);
  void ShowFloor(int floorIndex);

  const std::vector<SpotCorrectFloor>& Floors() const { return m_floors; }

 private:
  void Created() override { Initialize(); }
  void Update() override;

  std::vector<SpotCorrectFloor> m_floors;
  int m_floorIndex = 0;
  bool m_test = false;
};

}  // namespace minigames
