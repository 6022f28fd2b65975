#pragma once

#include "presentation/common.h"

namespace core {
class BlackFader;
}

namespace presentation {

class TweenAnimator;

/// A minigame's dialog. Its own presets bring it in; it closes once, and destroys itself when the close preset ends.
class Popup : public Component {
 public:
  static void Describe(Fields<Popup>& fields);

  /// Hides its change of scene; without one that happens at once.
  Ref<core::BlackFader> blackFader;

  /// The action runs in the popup's last frame. Every request but the first is ignored.
  void ClosePopup(Callback onCompleteAction = {});
  /// Only the first call of either counts.
  void CloseLoadedScene();
  void RestartLoadedScene();

 protected:
  void Created() override;
  void Started() override;

  /// These close it, begin the change of scene, and raise the event while the screen is still fading.
  void CloseAndLeave(const Event<>& chosen);
  void CloseAndRestart(const Event<>& chosen);
  /// Closes it and then calls the handlers that the event has now.
  void CloseAndRaise(const Event<>& chosen);
  bool IsClosing() const { return m_isClosing; }

 private:
  void RunBehindFade(Callback sceneStep);

  Ref<TweenAnimator> m_popupAnimator;
  int m_closeAnimationTweenIndex = 1;
  bool m_isClosing = false;
  bool m_hasActionStarted = false;
};

}  // namespace presentation
