/*
 * Counts which of three things are on screen (a banner, an interstitial, the big more-games
 * buttons) and hides or restores the buttons by that count. Native banner and interstitial events
 * each set a flag and then run CheckAdStatus, which looks the buttons up afresh. The state is
 * static, so it belongs to no scene object. ShowAds and ShowInterstitial form a second path, and
 * the panel they put up is tracked through instertitialObject, apart from those flags.
 */
#include "commonui/promote/promote_ui_manager.h"

#include "appshell/bridge/ov_channel_utils.h"
#include "appshell/bridge/ov_native.h"
#include "commonui/promote/embeded_more_game_script.h"
#include "commonui/promote/interstitial.h"
#include "commonui/promote/interstitial_pic_panel.h"
#include "commonui/promote/interstitial_video_panel.h"
#include "commonui/promote/more_game_big_button.h"
#include "commonui/promote/promote_manager.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"

namespace commonui {
namespace {

/// ShowAds shows our own interstitial on one draw of this many.
constexpr int AD_DRAWS = 4;

bool IsGooglePlay() { return appshell::OVNative::Instance().CachedChannelName() == PromoteUIManager::GOOGLE_PLAY; }

}  // namespace

void PromoteUIManager::InitCallback() {
  // On other channels nothing is subscribed, so these events never move the flags there.
  if (!IsGooglePlay()) return;
  appshell::OVNative& native = appshell::OVNative::Instance();
  native.OnBannerShow.Add(&PromoteUIManager::OnBannerShow);
  native.OnBannerHide.Add(&PromoteUIManager::OnBannerHide);
  native.OnInterstitialStart.Add(&PromoteUIManager::OnInterstitialStart);
  native.OnInterstitialClose.Add(&PromoteUIManager::OnInterstitialStop);
  native.OnMoreGameShow.Add(&PromoteUIManager::OnMoreGameShow);
  native.OnMoreGameHide.Add(&PromoteUIManager::OnMoreGameHide);
}

void PromoteUIManager::OnBannerShow() {
  Log::Info("PROMOTE: OnBannerShow");
  isBannerShow = true;
  CheckAdStatus();
}

void PromoteUIManager::OnBannerHide() {
  Log::Info("PROMOTE: OnBannerHide");
  isBannerShow = false;
  CheckAdStatus();
}

void PromoteUIManager::OnInterstitialStart() {
  Log::Info("PROMOTE: OnInterstitialStart");
  isInterstitialShow = true;
  CheckAdStatus();
}

void PromoteUIManager::OnInterstitialStop() {
  Log::Info("PROMOTE: OnInterstitialStop");
  isInterstitialShow = false;
  CheckAdStatus();
}

// Sets no flag, unlike the banner and interstitial handlers: CheckAdStatus finds out for itself
// which buttons are visible.
void PromoteUIManager::OnMoreGameShow() {
  Log::Info("PROMOTE: OnMoreGameShow");
  CheckAdStatus();
}

void PromoteUIManager::OnMoreGameHide() {
  Log::Info("PROMOTE: OnMoreGameHide");
  CheckAdStatus();
}

void PromoteUIManager::CheckMoreGameStatus() {
  moregameScripts = EmbededMoreGameScript::GetAllVisibleBigMoreGame();
  isMoreGameShow = !moregameScripts.empty();
}

// With a big button visible, a banner brings the count to 2 and the button is hidden. When the
// banner goes, the next check counts 0 and the button returns. At exactly 1 nothing changes, so
// hidden buttons stay hidden while a lone banner or interstitial remains. showCount keeps the
// value from before the hiding or restoring until the next check.
void PromoteUIManager::CheckAdStatus() {
  CheckMoreGameStatus();
  showCount = (isMoreGameShow ? 1 : 0) + (isBannerShow ? 1 : 0) + (isInterstitialShow ? 1 : 0);
  Log::Info("PROMOTE: showing count = {}", showCount);
  if (showCount > 1) {
    for (const Ref<MoreGameBigButton>& button : moregameScripts) {
      if (!button) continue;
      Log::Info("PROMOTE: close {}", button->Owner().name);
      button->Owner().SetActive(false);
      closedScripts.push_back(button);
    }
  } else if (showCount <= 0 && !closedScripts.empty()) {
    for (const Ref<MoreGameBigButton>& button : closedScripts) {
      if (!button) continue;
      Log::Info("PROMOTE: open {}", button->Owner().name);
      // The channel can forbid these buttons, so having been hidden here is not enough to come
      // back.
      if (appshell::OVChannelUtils::IsAllowMoreGame()) button->Owner().SetActive(true);
    }
    closedScripts.clear();
  }
}

// A missing client counts as disabled. The count matters only on Google Play, and it is the one
// left by the last CheckAdStatus, not a fresh one.
bool PromoteUIManager::isMoreGameCanShow() {
  const Ref<PromoteManager> client = PromoteManager::Instance();
  const bool isEnabled = client && client->isMoreGameEnabled();
  return IsGooglePlay() ? isEnabled && showCount <= 0 : isEnabled;
}

void PromoteUIManager::ShowAds(appshell::OVAdUtils::ChartboostLevel location) {
  if (Random::Game().Range(0, AD_DRAWS) == 0 && ShowInterstitial()) return;
  appshell::OVAdUtils::ShowChartboost(location);
}

// Each condition that can fail is tested before the panel is instantiated, so a false result
// leaves no half-built panel behind and ShowAds can go on to the ad service.
bool PromoteUIManager::ShowInterstitial() {
  if (instertitialObject) return false;
  const Ref<PromoteManager> client = PromoteManager::Instance();
  if (!client || !client->isInterstitialReady()) {
    Log::Info("INTERSTITIAL: failed to show interstitial <--- Not data or cached ready");
    return false;
  }
  const bool isVideo = client->isIntertitialVideo();
  // A video offer on a 1920 by 1080 screen gives "InterstitialPanelVid_L"; a square screen counts
  // as "P". The format is checked only at run time, so it must not ask for more than these two
  // values.
  const std::string name = fmt::format(fmt::runtime(TEMPLATE_FORMAT), isVideo ? "Vid" : "Pic",
                                       Screen::Width() > Screen::Height() ? "L" : "P");
  const Template<Object> panel = Template<Object>::Find(name);
  if (!panel) return false;
  const std::optional<DisplayInterstitialModel> model = client->GetInterstitialDisplayModel();
  // A panel without its offer would have no way to close.
  if (!model) return false;
  const Ref<Object> shown = panel.Instantiate();
  shown->KeepAcrossLoads();
  instertitialObject = shown;
  Interstitial::Send(Interstitial::START);
  if (isVideo) {
    shown->GetComponent<InterstitialVideoPanel>()->SetData(*model);
  } else {
    shown->GetComponent<InterstitialPicPanel>()->SetData(*model);
  }
  client->SetCurrentInterstitial();
  return true;
}

}  // namespace commonui
