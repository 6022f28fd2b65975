/*
 * Implements the services that need no platform override: dialogs, mail, sharing, rating,
 * notifications, Game Center and analytics. Most calls pack their arguments into one string, with
 * "|" or "," between fields, and pass it with an action number to the virtual transport. Fields
 * are told apart by position alone, so their order must not change. The common reminders are
 * worked out here from the clock and handed one by one to the platform's AddLocalNotification.
 */
#include "appshell/bridge/bridge_text.h"
#include "appshell/bridge/ov_native.h"
#include "appshell/bridge/ov_native_action.h"
#include "baselib/text/strings.h"
#include "engine/base/device.h"
#include "engine/base/random.h"
#include "engine/base/wall_clock.h"

namespace appshell {

using namespace OVNativeAction;

namespace {

// Turns an hour of the day into seconds after midnight: 18 gives 64800.
constexpr int SECONDS_PER_HOUR = 60 * 60;
/// Reminders come between these hours only.
constexpr int EARLIEST_HOUR = 6;
// Compared with the hour alone, so 22:59 still counts as inside.
constexpr int LATEST_HOUR = 22;
constexpr int NOON = 12;
constexpr int EVENING = 18;

}  // namespace

// Goes straight to the device, not through the action transport; the flag is ignored.
void OVNative::OpenURL(const std::string& url, bool) { Device::OpenUrl(url); }

// Joins both texts and calls the one-string form, which the platform overrides. On iOS that leads
// through RequestMessageBox to the callback transport.
void OVNative::ShowMessageBox(const std::string& title, const std::string& message) {
  ShowMessageBox(title + "|" + message);
}

void OVNative::ShowMessageBoxYesNo(const std::string& title, const std::string& message, int callbackTag,
                                   ActionCallback callback) {
  ShowMessageBoxYesNo(title + "|" + message, callbackTag, std::move(callback));
}

void OVNative::ShowAwardDialog(const std::string& thisAppId, const std::string& url) {
  CallAction_Void(ACTION_VOID_AWARD_SHOW_DIALOG, thisAppId + "|" + url);
}

void OVNative::ShowForParentDialog(const std::string& thisAppId, const std::string& url) {
  CallAction_Void(_ACTION_VOID_FORPARENTS_SHOW_DIALOG, thisAppId + "|" + url);
}

void OVNative::SendEMail(const std::string& toAddress, const std::string& subject, const std::string& content,
                         const std::string& attachment) {
  SendEMail(fmt::format("{}|{}|{}|{}", toAddress, subject, content, attachment));
}

void OVNative::SendEMail(const std::string& allInOne) { CallAction_Void(ACTION_VOID_SENDMAIL, allInOne); }

// The id comes last in the argument list but first in the parameter.
void OVNative::FacebookUploadPhoto(const std::string& photoFileName, const std::string& description,
                                   const std::string& facebookId) {
  CallAction_Void(ACTION_VOID_UPLOAD_PHOTO_FACEBOOK, fmt::format("{}|{}|{}", facebookId, photoFileName, description));
}

void OVNative::SharePhoto(const std::string& photoFileName, const std::string& description,
                          const std::string& facebookId) {
  FacebookUploadPhoto(photoFileName, description, facebookId);
}

void OVNative::RichSharePhoto(const std::string& photoFileName, const std::string& description, const std::string& url,
                              const std::string& hashTag) {
  CallAction_Void(ACTION_VOID_IOS_RICH_SHARE_PHOTO,
                  fmt::format("{}|{}|{}|{}", photoFileName, description, url, hashTag));
}

// One parameter layout serves both actions: `prompt` picks only the action number, and the rate
// address is always the third field.
void OVNative::CallRating(bool prompt, const std::string& title, const std::string& msg, const std::string& rateUrl,
                          bool newVersionRateAgain) {
  CallAction_Void(prompt ? _ACTION_VOID_RATE_PROMPT : _ACTION_VOID_RATE_CHECK_ONSTARTUP,
                  fmt::format("{},{},{},{}", title, msg, rateUrl, BridgeText::Flag(newVersionRateAgain)));
}

void OVNative::CheckRatingOnStartup(const std::string& title, const std::string& msg, const std::string& rateUrl,
                                    bool again) {
  CallRating(false, title, msg, rateUrl, again);
}

void OVNative::PromptForRating(const std::string& title, const std::string& msg, const std::string& rateUrl,
                               bool again) {
  CallRating(true, title, msg, rateUrl, again);
}

void OVNative::SetRateClickCallbackEnabled(bool enabled) {
  CallAction_Void(_ACTION_VOID_RATE_SET_CLICK_CALLBACK, BridgeText::Flag(enabled));
}

void OVNative::RateDoRating(const std::string& rateUrl) {
  // The two commas leave title and message empty, so the address keeps the third place it has in
  // CallRating.
  CallAction_Void(_ACTION_VOID_RATE_DO_RATING, ",," + rateUrl);
}

OVNative::ReviewStatus OVNative::IsInReviewStatus() {
  const std::optional<int> status = BridgeText::ToInt(CallAction_Retstr(_ACTION_RETSTR_REVIEW_STATUS));
  // An answer that is not a number, such as "unknown", becomes Uninitialized.
  return status ? static_cast<ReviewStatus>(*status) : ReviewStatus::Uninitialized;
}

void OVNative::ShowARCamera(int callbackTag, const std::string& topFileName, bool topTouchAble, bool topFullscreen,
                            bool bgTouchAble, bool bgFullscreen, ActionCallback callback, bool cameraFrame,
                            const std::string& otherParams) {
  // The flags are written as 1 or 0. "top.png" with true, false, true, false, a frame and no other
  // parameters gives "top.png|1|0|1|0|1|".
  const std::string param = fmt::format("{}|{:d}|{:d}|{:d}|{:d}|{:d}|{}", topFileName, topTouchAble, topFullscreen,
                                        bgTouchAble, bgFullscreen, cameraFrame, otherParams);
  CallAction_Void_Callback(_ACTION_VOID_CALLBACK_ARCAMERA, callbackTag, param, std::move(callback));
}

void OVNative::RegisterNotification() { CallAction_Void(ACTION_VOID_REGISTER_NOFITIFCATION); }
void OVNative::ClearAllLocalNotifications() { CallAction_Void(_ACTION_VOID_LOCAL_NOTIFI_CLEARALL); }

// Schedules seven reminders: one for tomorrow and three for each of the other messages. Each picks
// its own alternative, so repeats of a message can differ in wording.
void OVNative::AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                           const std::string& day468Msg) {
  const DateTime now = WallClock::Now();
  const int hour = now.ToCalendar().hour;
  // The small hours still count as the day before.
  const DateTime today = now.Date().AddDays(hour < EARLIEST_HOUR ? -1 : 0);
  // Counts from midnight of `today`, which may be yesterday's date. At 03:00 on the 10th it is the
  // 9th, so at(1, 22) is 22:00 on the 10th, 19 hours ahead.
  const auto at = [&](int days, int atHour) { return today.AddDays(days).AddSeconds(atHour * SECONDS_PER_HOUR); };
  const auto remind = [&](const std::string& alternatives, DateTime moment) {
    // Cuts the delay to whole seconds. The longest is under eight days, about 690000 s, which a
    // float still holds exactly.
    const auto delay = static_cast<float>(std::trunc(moment.SecondsSince(now)));
    // The false asks for no clearing; with true each reminder would ask to remove those added
    // before it.
    AddLocalNotification(getRandomString(alternatives), delay, false, "notifi.mp3");
  };

  const bool isDaytime = hour >= EARLIEST_HOUR && hour <= LATEST_HOUR;
  // By day the reminder comes exactly 24 hours later. At 23:00 that would be too late, so it moves
  // to 22:00 the next day, 23 hours ahead.
  remind(morrowMsg, isDaytime ? now.AddDays(1) : at(1, LATEST_HOUR));
  // Offsets count from today as day one, so 2, 4 and 6 days ahead are the third, fifth and seventh
  // day.
  for (const int days : {2, 4, 6}) remind(day357Msg, at(days, NOON));
  for (const int days : {3, 5, 7}) remind(day468Msg, at(days, EVENING));
}

// Alternatives are parted by three bars: "Hi|||Hello" yields either "Hi" or "Hello".
std::string OVNative::getRandomString(const std::string& alternatives) {
  const std::vector<std::string> parts = baselib::Split(alternatives, "|||");
  return Random::Game().Pick(parts);
}

void OVNative::GameCenterLogin() { CallAction_Void(_ACTION_VOID_GAMECENTER_LOGIN); }
void OVNative::GameCenterShowLeaderBoard() { CallAction_Void(_ACTION_VOID_GAMECENTER_SHOW_LEADERBOARD); }
void OVNative::GameCenterShowAchievement() { CallAction_Void(_ACTION_VOID_GAMECENTER_SHOW_ACHIEVEMENT); }

void OVNative::GameCenterSubmitScore(std::int64_t score, const std::string& category) {
  CallAction_Void(_ACTION_VOID_GAMECENTER_SUBMIT_SCORE, fmt::format("{},{}", score, category));
}

void OVNative::GameCenterSubmitAchievement(float percent, const std::string& achievement) {
  // Always writes two decimals: 33.333 with "first" gives "33.33,first".
  CallAction_Void(_ACTION_VOID_GAMECENTER_SUBMIT_ACHIEVEMENT, fmt::format("{:.2f},{}", percent, achievement));
}

void OVNative::UmengEvent(const std::string& eventId, const std::vector<std::string>& values) {
  std::string param = eventId;
  // Each value brings its own comma, so an event without values is sent as the bare id: "buy" with
  // "gold" and "3" gives "buy,gold,3".
  for (const std::string& value : values) param += "," + value;
  CallAction_Void(ACTION_VOID_UMENG, param);
}

void OVNative::ShowHuaweiSignInButton() { CallAction_Void(_ACTION_VOID_SHOW_HUAWEI_SIGNIN_BUTTON); }
void OVNative::HideHuaweiSignInButton() { CallAction_Void(_ACTION_VOID_HIDE_HUAWEI_SIGNIN_BUTTON); }

}  // namespace appshell
