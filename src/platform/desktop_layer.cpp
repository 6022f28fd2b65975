/*
 * Plays the part of a phone's native side on a desktop: it takes numbered requests, answers them
 * from the settings, and shows dialogs, a video card and a banner over the game. Requests that
 * want a string are answered at once. The others raise OnRequest first, so listeners also hear of
 * those that nothing here handles. What the player chooses comes back later, when a dialog closes
 * and its handler posts a message through Receiver. Start has to run before Instance() gives a
 * layer.
 */
#include "platform/desktop_layer.h"

#include "appshell/app/common_template.h"
#include "appshell/bridge/bridge_text.h"
#include "appshell/bridge/ov_channel_utils.h"
#include "appshell/bridge/ov_native_action.h"
#include "appshell/bridge/ov_native_android.h"
#include "appshell/bridge/ov_native_constants.h"
#include "baselib/text/strings.h"
#include "engine/base/application.h"
#include "engine/base/device.h"
#include "engine/storage/json_mapping.h"
#include "engine/ui/ui_rect.h"
#include "platform/dialogs/video_card.h"
#include "platform/receiver.h"

namespace platform {

using namespace appshell::OVNativeAction;
using appshell::BridgeText;

namespace {

constexpr const char* DEVICE_ID = "desktop";
/// A banner request reads "size,x,y,...".
constexpr std::size_t BANNER_Y_FIELD = 2;

std::optional<DesktopLayer> instance;

/// What the platform shows lies over the game, and so outlasts its scenes.
template <class T>
Ref<T> Open(std::string_view name) {
  const Ref<Object> root = Template<>::Find(name).Instantiate();
  root->KeepAcrossLoads();
  return root->GetComponent<T>();
}

}  // namespace

// Starting again destroys the present layer before the new one is built in its place.
DesktopLayer& DesktopLayer::Start(PlatformSettings settings) { return instance.emplace(std::move(settings)); }

Ref<DesktopLayer> DesktopLayer::Instance() { return instance ? &*instance : nullptr; }

DesktopLayer::DesktopLayer(PlatformSettings initialSettings) : settings(std::move(initialSettings)) {
  Device::identifier = DEVICE_ID;
  // Without a dpi setting, the screen keeps the value it has.
  if (settings.dpi) Screen::SetDpi(*settings.dpi);
  Screen::SetSafeArea(settings.safeArea);
  Screen::SetOrientation(settings.orientation);

  Device::OnOpenUrl.Add(this, &DesktopLayer::ShowLink);
  Application::OnPauseChanged.Add(this, &Receiver::TellBackground);
}

void DesktopLayer::android_callaction_void(int action, const std::string& param) {
  OnRequest.Raise(action, param);
  switch (action) {
    case ACTION_VOID_REWARDEDVIDEO_PLAY:
      return PlayVideo();
    case ACTION_VOID_CONFIRM_QUIT:
      return AskToQuit();
    case ACTION_VOID_OPENURL:
      return ShowLink(param);
    case _ACTION_VOID_SHOW_BANNER:
      return ShowBanner(param);
    case _ACTION_VOID_HIDE_BANNER:
    case _ACTION_VOID_REMOVE_BANNER:
      return HideBanner();
  }
}

void DesktopLayer::android_callaction_void_callback(int action, int, const std::string& param) {
  OnRequest.Raise(action, param);
  if (action == ACTION_VOID_CALLBACK_DIALOG_OK) ShowMessage(param);
}

// These questions do not raise OnRequest, and an unknown action gives an empty string.
std::string DesktopLayer::android_callaction_retstring(int action, const std::string&) {
  switch (action) {
    case _ACTION_RETSTR_GET_ORVANE_CHANNEL_NAME:
      return settings.channel;
    case _ACTION_RETSTR_ORVANE_ANDROID_NATIVE_VERSION:
      return std::string(ACTION_RESULT_YES);
    case ACTION_RETSTR_REWARDEDVIDEO_IS_READY:
      return BridgeText::Flag(settings.video != VideoOutcome::Unavailable);
    case _ACTION_RETSTR_BANNER_REALLY_VISIBLE:
      return std::string(m_banner ? ACTION_RESULT_YES : ACTION_RESULT_NO);
    case _ACTION_RETSTR_GET_BANNER_REAL_SIZE: {
      const Vec2 size = settings.BannerSizeOn(Screen::Size());
      // Doubled braces print as single ones and the sizes are rounded: 320.4 by 50 gives
      // "{320,50}".
      return fmt::format("{{{:.0f},{:.0f}}}", size.x, size.y);
    }
    case _ACTION_GET_PRAISE_REWARD_PARAMS:
      return settings.rating ? ToJson(*settings.rating) : "";
    case _ACTION_RETSTR_GET_ANDROID_PACKAGENAME: {
      // A channel without a template falls back to the base package name.
      const auto* channel = appshell::CommonTemplate::Tem({settings.channel});
      return channel ? channel->PACKAGE_NAME : appshell::CommonTemplate::BASE_PACKAGE_NAME;
    }
    case ACTION_RETSTR_GET_IDFA_ORIGINAL:
    case ACTION_RETSTR_GET_IDFV_ORIGINAL:
      return DEVICE_ID;
    default:
      return {};
  }
}

std::string DesktopLayer::android_call_action_return_string(int action, const std::string&) {
  // A language in the settings overrides the device's own; without one, the device decides between
  // the two answers.
  if (action != appshell::OVChannelUtils::ACTION_RETURN_STR_GET_SYSTEM_LANGUAGE) return {};
  const bool isChinese =
      settings.language ? settings.language == PlatformSettings::Language::Chinese : Device::SpeaksChinese();
  return isChinese ? "chinese" : "english";
}

void DesktopLayer::android_call_action_void(int action, const std::string& param) { OnRequest.Raise(action, param); }

void DesktopLayer::PlayVideo() {
  // A second video would close twice, and the next gate would take the spare outcome for its own.
  if (m_video) return;
  // Nothing in this file resets m_video, so the test above relies on it reading as empty once the
  // card is gone.
  m_video = Open<VideoCard>("Platform/VideoCard");
  // Only the outcome Paid leaves the card waiting for the player; with the others it is told to
  // skip itself.
  m_video->skipsItself = settings.video != VideoOutcome::Paid;
  Receiver::PostMessage(_ACTION_VOID_CALLBACK_REWARDEDVIDEO_START);
  m_video->OnClosed.Add([](bool wasWatched) {
    // The reward goes out before the stop, so the game hears of both in that order. A video that
    // was not watched posts the stop alone.
    if (wasWatched) Receiver::PostMessage(_ACTION_VOID_CALLBACK_REWARDEDVIDEO_REWARD);
    Receiver::PostMessage(_ACTION_VOID_CALLBACK_REWARDEDVIDEO_STOP);
  });
}

void DesktopLayer::AskToQuit() {
  if (m_quitQuestion) return;
  m_quitQuestion = Open<Dialog>("Platform/QuitQuestion");
  m_quitQuestion->OnClosed.Add([](bool isYes) {
    // A yes sends the request's own action number back to the game; a no posts nothing.
    if (isYes) Receiver::PostMessage(ACTION_VOID_CONFIRM_QUIT);
  });
}

void DesktopLayer::ShowMessage(const std::string& titleAndMessage) {
  const Ref<Dialog> box = Open<Dialog>("Platform/MessageBox");
  // Only the first bar divides: "Note|a|b" has the title "Note" and the message "a|b". Without a
  // bar the whole text is the message and the box keeps its title.
  const std::size_t bar = titleAndMessage.find('|');
  if (bar == std::string::npos) return box->SetMessage(titleAndMessage);
  box->SetTitle(titleAndMessage.substr(0, bar));
  box->SetMessage(titleAndMessage.substr(bar + 1));
}

void DesktopLayer::ShowLink(const std::string& request) {
  constexpr std::string_view IN_APP = appshell::OVNative_Android::IN_APP_SUFFIX;
  // The suffix is a mark for this layer and is cut off before the address is shown. Such a link
  // does not count as leaving the game, so no background messages are posted for it.
  const bool staysInApp = request.ends_with(IN_APP);
  const Ref<Dialog> notice = Open<Dialog>("Platform/LinkNotice");
  notice->SetMessage(staysInApp ? request.substr(0, request.size() - IN_APP.size()) : request);
  if (staysInApp) return;

  // On a phone the player would be in another app until now, which is what the reward for rating waits for.
  Receiver::PostBackground(true);
  // Closing the notice stands for the return to the game and pairs with the message above; without
  // it the game would stay in the background.
  notice->OnClosed.Add([](bool) { Receiver::PostBackground(false); });
}

void DesktopLayer::ShowBanner(const std::string& request) {
  // Without a banner size in the settings, the request has no effect. Otherwise a banner that is
  // already up is reused and only placed and sized again.
  if (!settings.bannerSize) return;
  if (!m_banner) m_banner = Open<UiRect>("Platform/Banner")->Owner();

  const std::vector<std::string> fields = baselib::Split(request, ",");
  // The third field decides: a request with fewer than three, or with another value there, puts
  // the banner at the top.
  const bool isAtBottom = fields.size() > BANNER_Y_FIELD &&
                          BridgeText::ToInt(fields[BANNER_Y_FIELD]) == appshell::OVNativeConstants::ADPOS_Y_BOTTOM;
  // Used for both anchor and pivot, so the strip is centred and lies against its edge, reaching
  // inwards: (0.5, 0) at the bottom, (0.5, 1) at the top.
  const Vec2 edge(0.5f, isAtBottom ? 0 : 1);
  const Ref<UiRect> strip = m_banner->Child(0).GetComponent<UiRect>();
  strip->SetAnchor(edge);
  strip->SetPivot(edge);
  strip->SetSize(settings.BannerSizeOn(Screen::Size()));
}

void DesktopLayer::HideBanner() {
  // m_banner is not reset here; ShowBanner and the visibility answer rely on it reading as empty
  // once the object is destroyed.
  if (m_banner) m_banner->DestroyNow();
}

}  // namespace platform
