/*
 * Fades the dim image between clear and the alpha that it had before Initialize.
 */
#include "presentation/popups/popup_get_diamonds_backdrop.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace presentation {

void PopupGetDiamondsBackdrop::Initialize(float duration) {
  m_duration = duration;
  m_image = GetComponent<Image>();
  // The old alpha is kept as it is cleared: from 0.6, Show later fades 0 to 0.6.
  m_shownAlpha = std::exchange(m_image->color.a, 0);
}

void PopupGetDiamondsBackdrop::Fade(float from, float to) {
  Tween::Value(m_image, from, to, m_duration, [image = m_image](float alpha) { image->color.a = alpha; });
}

}  // namespace presentation
