#pragma once

#include <string>

#include "engine/input/pointer_handlers.h"
#include "home/common.h"
#include "presentation/popups/reward_video_gate.h"

namespace engine {
class Label;
}

namespace home {

/// Shows the resident's egg on the rig beneath it.
class PopupSpeedUpHatchEgg : public Component {
 public:
  void Initialize(const std::string& skin);
};

/// The egg as it is now.
class PopupSpeedUpHatchEggBefore final : public PopupSpeedUpHatchEgg {};

/// The egg as a video would leave it.
class PopupSpeedUpHatchEggAfter final : public PopupSpeedUpHatchEgg {};

/// A bar that slides in from the left, behind a mask, as the share of time that is left falls to 0.
class PopupSpeedUpHatchProgressBar final : public Component {
 public:
  void Initialize(float fraction);
  void UpdateProgress(float fraction) { Owner().SetLocalPosition({-m_width * Clamp01(fraction), 0, 0}); }

 private:
  float m_width = 0;
};

/// Counts down, in game time, on the text and the bar beneath it.
class PopupSpeedUpHatchTimer final : public Component {
 public:
  /// In seconds.
  void Initialize(double remaining, double total);

 private:
  void Update() override;
  float ShareLeft() const { return m_totalDuration > 0 ? static_cast<float>(m_remaining / m_totalDuration) : 0; }

  Ref<Label> m_text;
  Ref<PopupSpeedUpHatchProgressBar> m_progressBar;
  double m_remaining = 0;
  double m_totalDuration = 0;
};

/// Plays the video that shortens the wait.
class PopupSpeedUpHatchWatchAdBtn final : public Component, public ClickHandler {
 public:
  /// With true, when a video has paid.
  Event<bool> OnFinished;

  void Clicked(const Pointer&) override;

 private:
  void Update() override { m_gate.Poll(); }

  presentation::RewardVideoGate m_gate{presentation::RewardVideoGate::StrayResult::EndsWait};
};

/// Marks that button's icon.
class PopupSpeedUpHatchWatchAdIcon final : public Component {};

}  // namespace home
