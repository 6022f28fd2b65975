#pragma once

#include "engine/input/pointer_handlers.h"
#include "presentation/popups/reward_video_gate.h"

namespace presentation {

/// The wobbling button that plays the video of the get-diamonds popup, and shakes when that does not pay.
class PopupGetDiamondsWatchAdBtn final : public Component, public ClickHandler {
 public:
  void Initialize(Callback onWatched);

  void Clicked(const Pointer& pointer) override;

 private:
  void Update() override { m_gate.Poll(); }

  void Wobble();
  void Succeed();
  void Fail();

  Callback m_onWatched;
  RewardVideoGate m_gate;
};

}  // namespace presentation
