#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/foundation/singleton.h"
#include "core/input/movement_hold.h"
#include "home/common.h"

namespace engine {
class Canvas;
class Image;
class ScrollView;
}  // namespace engine

namespace presentation {
class AnimatableButton;
}

namespace home {

class HatcheryBoardButton;
class HatcheryBoardEgg;

/// The panel that shows every creature, from locked egg to baby. It also keeps the badge of its button up to date.
class HatcheryBoardController final : public core::Singleton<HatcheryBoardController> {
 public:
  static void Describe(Fields<HatcheryBoardController>& fields);

  Event<> OnClose;

  /// Eggs are counted only once there is a button.
  void SetBoardButton(Ref<HatcheryBoardButton> button) { m_boardButton = button; }
  void Open();
  void Close();
  void CountReadyEggs(const std::string& skin);
  void DecreaseReadyEggsCount(const std::string& skin);

  void Created() override;

 private:
  void Update() override;
  /// Takes the place of one that is still running.
  void StartTransition(Routine transition);
  Routine GrowIn();
  Routine ShrinkAway();
  void Dim(float alpha, float seconds);

  Ref<Object> m_boardObject;
  Ref<presentation::AnimatableButton> m_quitButton;
  Ref<Object> m_boardContainerRect;
  Ref<Image> m_blackOverlayImage;
  Ref<ScrollView> m_boardScrollRect;
  Ref<Canvas> m_canvasObject;

  Ref<HatcheryBoardButton> m_boardButton;
  /// While it is open.
  core::MovementHold m_hold;
  std::vector<Ref<HatcheryBoardEgg>> m_boardEggs;
  std::set<std::string> m_readyEggs;
  Routine m_transition;
};

}  // namespace home
