#pragma once

#include "presentation/popups/popup_get_diamonds_close_btn.h"

namespace engine {
class Image;
}

namespace presentation {

/// The dim image behind the get-diamonds popup, which is one more button that closes it.
class PopupGetDiamondsBackdrop final : public PopupGetDiamondsCloseBtn {
 public:
  /// Leaves it invisible.
  void Initialize(float duration);
  void Show() { Fade(0, m_shownAlpha); }
  void Hide() { Fade(m_shownAlpha, 0); }

 private:
  void Fade(float from, float to);

  Ref<Image> m_image;
  float m_shownAlpha = 1;
  float m_duration = 0;
};

}  // namespace presentation
