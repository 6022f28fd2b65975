/*
 * Opens the title screen's outside pages and answers its back key, handing the work to the native
 * bridge. The three pages are passed to the parent control as callbacks, while the support address
 * goes straight into a message box. Each frame checks the back key, unless the loading overlay is
 * present.
 */
#include "core/scene_flow/intro_button_controller.h"

#include "appshell/ads/ad_utils.h"
#include "appshell/app/maker.h"
#include "appshell/bridge/ov_native.h"
#include "appshell/bridge/ov_native_action.h"
#include "commonui/parent_control/parent_control_manager.h"
#include "core/scene_flow/loading_canvas.h"
#include "engine/input/input.h"

namespace core {

void IntroButtonController::Describe(Fields<IntroButtonController>& fields) {
  fields.Required("moreExciting", &IntroButtonController::m_moreExciting);
  fields.Action("ShowPrivacyPolicy", &IntroButtonController::ShowPrivacyPolicy);
  fields.Action("ShowTermsofUse", &IntroButtonController::ShowTermsofUse);
  fields.Action("ShowMoreExciting", &IntroButtonController::ShowMoreExciting);
  fields.Action("ContactUs", &IntroButtonController::ContactUs);
}

// Each of these leaves the game, so a grown-up opens it.

void IntroButtonController::ShowPrivacyPolicy() {
  commonui::ParentControlManager::ShowBeforeLeaving(
      Owner(), Bind(this, [] { appshell::OVNative::Instance().OpenURL(appshell::Maker::PRIVACY_POLICY_PAGE, true); }));
}

void IntroButtonController::ShowTermsofUse() {
  commonui::ParentControlManager::ShowBeforeLeaving(
      Owner(), Bind(this, [] { appshell::OVNative::Instance().OpenURL(appshell::Maker::TERMS_OF_USE_PAGE, true); }));
}

void IntroButtonController::ShowMoreExciting() {
  commonui::ParentControlManager::ShowBeforeLeaving(
      Owner(), Bind(this, [] {
        appshell::OVNative::Instance().CallAction_Void(appshell::OVNativeAction::_ACTION_VOID_PLATFORM_GAME_PROMO);
      }));
}

void IntroButtonController::ContactUs() {
  // Shows the address inside the game instead of opening a page, so no parent control is asked
  // here.
  appshell::OVNative::Instance().ShowMessageBox(fmt::format("客服邮箱：{}", appshell::Maker::SUPPORT_ADDRESS));
}

void IntroButtonController::Started() {
  // The entry stays only on the OPPO channel; on others its whole object is switched off.
  if (appshell::OVNative::Instance().GetChannelName() != "OPPO") m_moreExciting->SetActive(false);
  appshell::AdUtils::HideBanner();
}

void IntroButtonController::Update() {
  // Once Play has begun the trip, a question asked now would outlive the title and sit over the island.
  if (LoadingCanvas::IsOverlayPresent()) return;
  // Escape counts when pressed, Menu when released. Either one only asks the native side to
  // confirm quitting; nothing here ends the game by itself.
  if (Input::WasKeyPressed(Key::Escape) || Input::WasKeyReleased(Key::Menu)) {
    appshell::OVNative::Instance().CallAction_Void(appshell::OVNativeAction::ACTION_VOID_CONFIRM_QUIT);
  }
}

}  // namespace core
