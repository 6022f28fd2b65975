/*
 * Drives a more-games icon and two big more-games buttons through banner events, taps and drags.
 * The fixture installs the engine modules, scripts the platform's channel answer and loads a small
 * scene. The tests then act through OVNative events or a simulated finger, look objects up by name
 * to see whether they are shown, and read the requests recorded by the scripted layer to learn
 * what was asked of the platform.
 */
#include "appshell/bridge/ov_channel_utils.h"
#include "appshell/bridge/ov_native.h"
#include "appshell/bridge/ov_native_action.h"
#include "appshell/scripted_layer.h"
#include "baselib/install.h"
#include "baselib/settings/setting_reader.h"
#include "commonui/install.h"
#include "commonui/promote/embeded_more_game_script.h"
#include "commonui/promote/promote_ui_manager.h"
#include "engine/audio/install.h"
#include "engine/input/install.h"
#include "engine/render/install.h"
#include "engine/render/screen.h"
#include "engine/tween/install.h"
#include "engine/ui/install.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace commonui {
namespace {

using testing::Contains;
using testing::Not;

/// A screen of the Google store's build with a more-games icon and two big more-games buttons, one of them half off
/// the screen.
class PromoteViews : public testing::Test {
 protected:
  PromoteViews() {
    InstallRender();
    InstallInput();
    InstallUi();
    InstallTween();
    InstallAudio();
    baselib::InstallBaselib();
    InstallCommonUi();
    m_layer.answers[appshell::OVNativeAction::_ACTION_RETSTR_GET_ORVANE_CHANNEL_NAME] = PromoteUIManager::GOOGLE_PLAY;
    baselib::SettingReader::ScriptableObject()->IsParentControlEnable = false;
    Screen::SetSize(1600, 900);
    test::LoadSceneText(R"(
- {name: Camera, Camera: {isOrthographic: true}, SoundListener: {}}
- name: Screen
  Canvas: {}
  children:
    - {name: Icon, template: Promote/EmbeddedMoreGame, position: [-600, 300]}
    - name: Big
      UiRect: {size: 300}
      MoreGameBigButton: {zh: Zh, en: En}
      children: [{name: Zh, Image: {picture: ui/promote/big_zh}}, {name: En, Image: {picture: ui/promote/big}}]
    - name: HalfOff
      position: [1400, 0]
      UiRect: {size: 300}
      MoreGameBigButton: {zh: Zh, en: En}
      children: [{name: Zh, Image: {picture: ui/promote/big_zh}}, {name: En, Image: {picture: ui/promote/big}}]
)");
    test::StepFrames(2);
  }

  static Vec2 IconPixel() { return Object::Find("Icon")->GetComponent<UiRect>()->ScreenRect()->Center(); }
  // Counts over the whole test so far, so expectations rise from 1 to 2 rather than start again.
  // The space after the number keeps an action such as 12 from matching a request for 120.
  int Dialogs() const {
    return static_cast<int>(std::ranges::count_if(m_layer.requests, [](const std::string& request) {
      return request.starts_with(fmt::format("{} ", appshell::OVNativeAction::_ACTION_VOID_MOREGAME_SHOW_DIALOG));
    }));
  }

  test::ScriptedLayer m_layer;
};

// The allowed round runs first because the other one ends with Big still hidden. Only that last
// outcome differs between the rounds; the counts of 2 and 0 are the same in both.
TEST_F(PromoteViews, ABannerHidesTheBigButtonFullyOnScreenUntilItGoesUnlessMoreGamesAreOff) {
  PromoteUIManager::InitCallback();
  appshell::OVNative& native = appshell::OVNative::Instance();
  for (const bool isAllowed : {true, false}) {
    SCOPED_TRACE(isAllowed ? "allowed" : "not allowed");
    // Captured by value, because the static delegate outlives the loop variable.
    appshell::OVChannelUtils::IsAllowMoreGameDelegate = [isAllowed] { return isAllowed; };
    native.OnBannerShow.Raise();
    EXPECT_EQ(PromoteUIManager::ShowCount(), 2);
    EXPECT_FALSE(Object::Find("Big"));
    EXPECT_TRUE(Object::Find("HalfOff"));
    native.OnBannerHide.Raise();
    EXPECT_EQ(PromoteUIManager::ShowCount(), 0);
    EXPECT_EQ(static_cast<bool>(Object::Find("Big")), isAllowed);
  }
}

TEST_F(PromoteViews, TheIconOpensTheDialogOnceInSixtyFramesAndNotAfterADrag) {
  test::Tap(IconPixel());
  test::Tap(IconPixel());
  EXPECT_EQ(Dialogs(), 1);
  // The icon list has not come, so there is nothing to count the click against.
  EXPECT_THAT(m_layer.requests, Not(Contains(testing::StartsWith(fmt::format(
                                    "{} ", appshell::OVNativeAction::_ACTION_VOID_MOREGAME_BUTTON_CLICK)))));

  // With the sixty frames over, a missing dialog can only be put down to the drag, which starts 60
  // pixels left of the icon's centre and lifts right on it.
  test::StepFrames(60);
  test::Drag(IconPixel() + Vec2(-60, 0), IconPixel(), 10);
  EXPECT_EQ(Dialogs(), 1);
  test::Tap(IconPixel());
  EXPECT_EQ(Dialogs(), 2);
}

}  // namespace
}  // namespace commonui
