/*
 * Opens the wardrobe board from an island activity and gives the screen back when the board
 * closes. Begin hides the banner, disables the buttons and locks movement before it passes
 * Complete to the board as the closing callback, and Complete reverses those steps.
 */
#include "minigames/wardrobe/dress_up_activity.h"

#include "appshell/ads/ad_utils.h"
#include "appshell/ads/layout_adapter.h"
#include "minigames/wardrobe/dress_up_controller.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "world/character/character.h"

namespace minigames {
namespace {

using appshell::AdUtils;
using appshell::LayoutAdapter;
using presentation::UIButtonsController;
using world::Character;

}  // namespace

void DressUpActivity::Describe(Fields<DressUpActivity>& fields) {
  fields.Base<Activity>();
  fields.Required("mixedCategory", &DressUpActivity::m_mixedCategory);
}

void DressUpActivity::Created() {
  Initialize();
  SetToWaiting();
}

void DressUpActivity::Begin() {
  Activity::Begin();
  AdUtils::HideBanner();
  UIButtonsController::DisableButtons(true);
  if (Character::Instance()) Character::Instance()->LockMovementStrict<DressUpActivity>();
  DressUpController::OpenActivity(m_mixedCategory, Bind(this, &DressUpActivity::Complete));
}

void DressUpActivity::Complete() {
  Activity::Reset();
  if (Character::Instance()) Character::Instance()->UnlockMovementStrict<DressUpActivity>();
  UIButtonsController::EnableButtons();
  // The position comes from the LayoutAdapter, so without one the banner is not shown again.
  if (LayoutAdapter::Instance()) AdUtils::ShowBanner(LayoutAdapter::Instance()->adsPosition);
}

}  // namespace minigames
