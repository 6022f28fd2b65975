#pragma once

#include "core/common.h"
#include "core/foundation/config.h"

namespace engine {
class CanvasGroup;
}

namespace core {

/// Fades a full-screen canvas group to black and back, to hide a change of scene. It fades in whenever it is enabled.
/// Fades are never cancelled: two that overlap run side by side.
class BlackFader final : public Component {
 public:
  /// At the end of any fade, which then removes every listener. Subscribe just after asking for the fade.
  Event<> OnFadeFinished;

  /// Stays black.
  void FadeToBlack() { FadeToBlack(false); }
  /// The fade back starts before the other listeners run.
  void FadeToBlack(bool fadeFromBlackOnFinish, float duration = Config::FADE_DURATION);
  void FadeFromBlack();

 private:
  void Enabled() override;

  Routine Fade(float startAlpha, float endAlpha, float duration);

  Ref<CanvasGroup> m_fadeCanvasGroup;
};

}  // namespace core
