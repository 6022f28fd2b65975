/*
 * Moves a UI object down while a visible banner at the top would cover it, and back up afterwards.
 */
#include "presentation/hud/banner_clearance.h"

#include "appshell/ads/ad_utils.h"
#include "engine/ui/ui_rect.h"

namespace presentation {

using appshell::AdUtils;

void KeepClearOfBanner(const Object& object, float restingY, float drop) {
  const bool isCovered = drop > 0 && AdUtils::adsPos == AdUtils::AdsPosition::Top && AdUtils::IsBannerRealVisibled();
  UiRect& rect = *object.GetComponent<UiRect>();
  // Counted from restingY and not from the present height, so repeated calls don't add up: -40
  // with a drop of 100 gives -140 each time.
  const Vec2 place{rect.AnchoredPosition().x, isCovered ? restingY - drop : restingY};
  if (place != rect.AnchoredPosition()) rect.SetAnchoredPosition(place);
}

}  // namespace presentation
