#pragma once

#include <vector>

#include "core/foundation/singleton.h"
#include "presentation/common.h"

namespace core {
class BlackFader;
}

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace presentation {

class AnimatableButton;
class Popup;

/// Opens the minigames' popups on its own canvas, which is kept across scene loads. Each request makes a new popup;
/// without a controller it is dropped. Any action may be empty. They run after the popup has closed, so Bind them.
class PopupController final : public core::Singleton<PopupController> {
 public:
  static void Describe(Fields<PopupController>& fields);

  static inline Event<Callback, Callback> OnPausePopupCall;
  static inline Event<Callback, Callback> OnLosePopupCall;
  static inline Event<Callback> OnWinPopupCall;
  static inline Event<Callback, Callback> OnAdToContinueJumperPopupCall;
  static inline Event<Callback, Callback> OnAdToContinueSpotCorrectPopupCall;
  static inline Event<int> OnDiamondsPopupCall;

  static void ShowPopupPause(Callback onLeave, Callback onContinue) { OnPausePopupCall.Raise(onLeave, onContinue); }
  static void ShowPopupLose(Callback onLeave, Callback onRetry) { OnLosePopupCall.Raise(onLeave, onRetry); }
  static void ShowPopupWin(Callback onButtonPress) { OnWinPopupCall.Raise(onButtonPress); }
  /// Quitting restarts the minigame.
  static void ShowPopupAdToContinueJumper(Callback onQuit, Callback onWatch) {
    OnAdToContinueJumperPopupCall.Raise(onQuit, onWatch);
  }
  static void ShowPopupAdToContinueSpotCorrect(Callback onQuit, Callback onWatch) {
    OnAdToContinueSpotCorrectPopupCall.Raise(onQuit, onWatch);
  }
  static void ShowPopupDiamonds(int diamondCount) { OnDiamondsPopupCall.Raise(diamondCount); }

  /// Hidden until an activity that can be left takes it as its exit button.
  Ref<AnimatableButton> PauseButton() const { return m_pauseButton; }

  void Created() override;

 private:
  void Update() override;

  void CallPausePopup(Callback onLeave, Callback onContinue);
  void CallLosePopup(Callback onLeave, Callback onRetry);
  void CallWinPopup(Callback onButtonPress);
  template <class Kind>
  void CallAdToContinuePopup(Callback onQuit, Callback onWatch);
  /// Empty by design: no free-diamonds popup exists, and nothing asks for one.
  void CallFreeDiamonds(int /*diamondCount*/) {}
  template <class Kind>
  Ref<Kind> Open();

  void SearchForCamera();
  Routine FindCamera();
  /// A popup that outlived its minigame would close the island.
  void DestroyOpenPopups();

  std::vector<Template<Popup>> m_availablePopups;
  Ref<core::BlackFader> m_blackFader;
  Ref<AnimatableButton> m_pauseButton;
  float m_buttonPosY = 0;
  Ref<Canvas> m_canvas;
  Ref<Camera> m_canvasCamera;
  Routine m_cameraSearch;
};

}  // namespace presentation
