/*
 * Starts the bridge and sorts the messages that the platform sends back. Native_Callback splits a
 * message into tag, value and action. A notification is broadcast to the scene; anything else is
 * offered to the advertising handler, then to the service handler, and last to the callback of the
 * latest request. Reward flags, the last video's key and that callback belong to the single
 * instance, while the first-run marks are saved preferences and outlast the run.
 */
#include "appshell/bridge/ov_native.h"

#include "appshell/bridge/bridge_text.h"
#include "appshell/bridge/ov_application.h"
#include "appshell/bridge/ov_helper.h"
#include "appshell/bridge/ov_native_action.h"
#include "appshell/bridge/ov_native_android.h"
#include "appshell/sound/ov_sound_2d.h"
#include "baselib/text/strings.h"
#include "engine/audio/audio.h"
#include "engine/base/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

namespace appshell {

using namespace OVNativeAction;

namespace {

/// The first falls at the first start and the second at the next, so that all of the first run counts as such.
constexpr const char* NEVER_STARTED_PREFERENCE = "isFirstRunAfterInstall2";
constexpr const char* FIRST_RUN_PREFERENCE = "isFirstRunAfterInstall";

void Silence() { Audio::SetVolume(0); }

// While OVSound2D is muted the volume stays as it is, so the end of an ad cannot bring the sound
// back.
void RestoreVolume() {
  if (!OVSound2D::Mute()) Audio::SetVolume(1);
}

void TellReceiver(OVApplication::MoreGameEvent event) {
  if (const Ref<OVApplication> receiver = OVApplication::AppInstance()) receiver->OnMoreGameEvent(event);
}

}  // namespace

OVNative& OVNative::Instance() {
  // Built at the first call and kept until the program ends. Its type decides which overrides the
  // virtual calls reach.
  static OVNative_Android native;
  return native;
}

bool OVNative::CanClick(const std::string& key, float seconds) {
  return OVHelper::CanClick(s_canClickLastTimeMap, key, seconds);
}

void OVNative::Start(const std::string& packageName) {
  Log::Info("OVNative_Editor:Start>packageName:{}", packageName);
  MarkStarted();
}

void OVNative::MarkStarted() {
  m_started = true;
  // Both preferences read 1 while unset. The first start clears only NEVER_STARTED_PREFERENCE, so
  // IsFirstRunAfterInstall stays true for that run; the second finds 0 there and clears
  // FIRST_RUN_PREFERENCE, which makes it false from then on.
  const bool isFirstStart = Preferences::GetInt(NEVER_STARTED_PREFERENCE, 1) == 1;
  Preferences::SetInt(isFirstStart ? NEVER_STARTED_PREFERENCE : FIRST_RUN_PREFERENCE, 0);
  Preferences::Save();
}

bool OVNative::IsFirstRunAfterInstall() { return Preferences::GetInt(FIRST_RUN_PREFERENCE, 1) == 1; }

const std::string& OVNative::CachedChannelName() {
  // An empty name is not kept as an answer: the next call asks again.
  if (m_cachedChannelName.empty()) m_cachedChannelName = GetChannelName();
  return m_cachedChannelName;
}

void OVNative::Native_Callback(const std::string& message) {
  const std::vector<std::string> parts = baselib::Split(message, ACTION_MESSAGE_SEPARATOR);
  // A value that itself contains the separator makes more than three parts, so its message is
  // dropped too.
  if (parts.size() != 3) return;
  const std::optional<int> tag = BridgeText::ToInt(parts[0]);
  const std::string& value = parts[1];
  const std::optional<int> action = BridgeText::ToInt(parts[2]);
  if (!tag || !action) return;

  if (action == _ACTION_BACK_WITH_NOTIFICATION) {
    const std::size_t comma = value.find(',');
    // Only the first comma parts name from parameter: "name,a,b" calls name with "a,b". Without a
    // comma nothing is broadcast.
    if (comma != value.npos) Broadcast(value.substr(0, comma), value.substr(comma + 1));
  } else if (!HandleActionCallback(*tag, value, *action)) {
    // A copy, because the callback may make the request that replaces it.
    if (const ActionCallback callback = m_lastCallbackDelegate) callback(*tag, value);
  }
}

bool OVNative::HandleActionCallback(int tag, const std::string& value, int action) {
  return HandleAdMessage(tag, value, action) || HandleServiceMessage(action);
}

bool OVNative::HandleAdMessage(int tag, const std::string& value, int action) {
  // A copy, because a handler may request the next video.
  const std::string key = m_lastRewardedVideoKey;
  switch (action) {
    case _ACTION_VOID_CALLBACK_REWARDEDVIDEO_START:
      Silence();
      OnRewardedVideoStart.Raise(key, tag);
      return true;
    case _ACTION_VOID_CALLBACK_REWARDEDVIDEO_REWARD:
      // Set before the event, so that a listener asking IsRewardItemUnlocked already gets true.
      SetRewardItemUnlocked(key, true);
      OnRewardedVideoReward.Raise(key, tag);
      return true;
    case _ACTION_VOID_CALLBACK_REWARDEDVIDEO_STOP:
      RestoreVolume();
      OnRewardedVideoClose.Raise(key, tag);
      return true;
    case _ACTION_VOID_CALLBACK_INTERSTITIAL_START:
      Silence();
      OnInterstitialStart.Raise();
      return true;
    case _ACTION_VOID_CALLBACK_INTERSTITIAL_STOP:
      RestoreVolume();
      OnInterstitialClose.Raise();
      return true;
    case _ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL:
      OnInterstitialFail.Raise();
      return true;
    case _ACTION_VOID_CALLBACK_ADS_CLICK:
      // A value that is no number raises nothing, yet the message counts as handled.
      if (const std::optional<int> number = BridgeText::ToInt(value)) OnAdsClick.Raise(*number);
      return true;
    case _ACTION_VOID_CALLBACK_FEEDLIST_SHOW:
      OnFeedListShow.Raise();
      return true;
    case _ACTION_VOID_CALLBACK_FEEDLIST_HIDE:
      OnFeedListHide.Raise();
      return true;
    default:
      return false;
  }
}

bool OVNative::HandleServiceMessage(int action) {
  switch (action) {
    case ACTION_VOID_CONFIRM_QUIT:
      Application::Quit();
      return true;
    case _ACTION_VOID_CALLBACK_PAUSE_SOUND:
      Silence();
      return true;
    case _ACTION_VOID_CALLBACK_RESUME_SOUND:
      RestoreVolume();
      return true;
    case _ACTION_VOID_CALLBACK_MOREGAME_SHOW:
      TellReceiver(OVApplication::MoreGameEvent::Show);
      return true;
    case _ACTION_VOID_CALLBACK_MOREGAME_CLOSE:
      TellReceiver(OVApplication::MoreGameEvent::Close);
      return true;
    case _ACTION_VOID_CALLBACK_MOREGAME_SELECTED:
      TellReceiver(OVApplication::MoreGameEvent::Selected);
      return true;
    // Taken without effect, which keeps it from reaching the last request's callback.
    case _ACTION_VOID_CALLBACK_MOREGAME_BUTTON_CLICKED:
      return true;
    case _ACTION_VOID_CALLBACK_SHOW_GDPR_DIALOG:
      OnShowGDPRDialog.Raise();
      return true;
    case _ACTION_VOID_VERIFIED_REWARD:
      OnRealNameAuthenticationSuceess.Raise();
      return true;
    case _ACTION_VOID_VERIFIED_DIALOG_CLOSE:
      OnRealNameAuthenticationUIClose.Raise();
      return true;
    default:
      return false;
  }
}

void OVNative::Broadcast(const std::string& funcName) { Scenes::Broadcast(funcName); }

void OVNative::Broadcast(const std::string& funcName, const std::string& param) {
  Scenes::Broadcast(funcName, Node(param));
}

bool OVNative::IsRewardItemUnlocked(const std::string& rvLockKey) const {
  // find adds no entry, as [] would. A key that was never set counts as locked.
  const auto flag = m_rewardItemUnlockedMap.find(rvLockKey);
  return flag != m_rewardItemUnlockedMap.end() && flag->second;
}

}  // namespace appshell
