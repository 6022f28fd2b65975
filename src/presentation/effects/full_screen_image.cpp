/*
 * Sizes an image from its canvas when enabled, and again whenever the canvas size differs from the
 * one last covered.
 */
#include "presentation/effects/full_screen_image.h"

#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace presentation {

void FullScreenImage::Describe(Fields<FullScreenImage>& fields) {
  fields.Required("topLevelCanvas", &FullScreenImage::m_topLevelCanvas);
}

void FullScreenImage::Update() {
  if (m_topLevelCanvas->Size() != m_coveredSize) Cover();
}

void FullScreenImage::Cover() {
  m_coveredSize = m_topLevelCanvas->Size();
  Image& image = *GetComponent<Image>();
  image.keepAspect = true;
  const Vec2 picture = image.picture.Size();
  // On a screen of aspect 2, a 400 by 300 picture gives 600 > 400, so the width is bound to the
  // canvas. The huge height leaves keepAspect room to overhang.
  const bool isScreenWider = Screen::Aspect() * picture.y > picture.x;
  image.GetRect().SetSize(isScreenWider ? Vec2(m_coveredSize.x, SIZE_MAX_VALUE)
                                        : Vec2(SIZE_MAX_VALUE, m_coveredSize.y));
}

}  // namespace presentation
