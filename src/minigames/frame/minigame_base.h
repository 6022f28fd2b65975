#pragma once

#include "core/foundation/singleton.h"
#include "minigames/common.h"
#include "presentation/buttons/animatable_button.h"

namespace minigames {

/// The controller of a minigame's scene: its pause, and how it reports its end. The popups close or reload the scene.
class MinigameBase : public core::Singleton<MinigameBase> {
 public:
  static void Describe(Fields<MinigameBase>& fields);

  /// Raised with the lives left, by the games that count them.
  static inline Event<int> OnHealthChanged;

  virtual void Pause(bool showPausePopup);
  virtual void Lose();
  virtual void ContinueAfterWatchingAd() {}
  virtual void Win();
  virtual void Unpause();
  /// An override leaves the result for the island and then calls this. The last result counts.
  virtual void Complete(bool success);

  bool IsPaused() const { return m_isPaused; }
  void ShowQuitButton();
  void HideQuitButton();

  void Created() override;
  void Destroyed() override;

 protected:
  /// Once the game is won, leaving it from the pause popup keeps the win. An override of Win marks it.
  bool HasWon() const { return m_hasWon; }
  void MarkWon() { m_hasWon = true; }

 private:
  Ref<presentation::AnimatableButton> m_pauseButton;
  bool m_isPaused = false;
  bool m_hasWon = false;
};

}  // namespace minigames
