// The promotion client's reports, what it tells the service of the app and the device, and its switchable log.

#include <algorithm>
#include <cstdlib>

#include "appshell/bridge/ov_native.h"
#include "baselib/text/strings.h"
#include "commonui/promote/c.h"
#include "commonui/promote/promote_manager.h"
#include "commonui/promote/report.h"
#include "commonui/promote/wire/report_request_model.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/base/wall_clock.h"
#include "engine/net/network.h"
#include "engine/storage/json_mapping.h"
#include "engine/storage/preferences.h"

namespace commonui {
namespace {

constexpr std::string_view LOG_PREFIX = "PROMOTE: ";

/// "+++" parts the stored reports, so a run of plus signs inside one is written as JSON escapes instead.
std::string EscapePlusRuns(const std::string& json) {
  std::string escaped;
  escaped.reserve(json.size());
  for (std::size_t at = 0; at < json.size();) {
    std::size_t end = at;
    while (end < json.size() && json[end] == '+') ++end;
    const std::size_t run = end - at;
    if (run == 0) {
      escaped += json[at++];
      continue;
    }
    for (std::size_t i = 0; i < run; ++i) escaped += run >= PromoteManager::REPORT_SEPARATOR.size() ? "\\u002b" : "+";
    at = end;
  }
  return escaped;
}

}  // namespace

// Reports.

void PromoteManager::ReportAd(const std::string& promoteAppId, const std::string& actionType,
                              const std::string& pictureId, const std::string& adSource, const std::string& adShowType,
                              const std::string& adLocation, const std::string& entranceSource,
                              const std::string& videoName, const std::string& videoId,
                              const std::string& pictureName) {
  while (s_reportLog.size() >= static_cast<std::size_t>(SaveMaxNum)) s_reportLog.pop_front();
  const DateTime::Calendar now = WallClock::Now().ToCalendar();
  const int offset = WallClock::UtcOffsetSeconds();
  const ReportRequestModel report{
      .udid = udid(),
      .appId = appId(),
      .promoteAppId = promoteAppId,
      .channel = channel(),
      .version = version(),
      .actionType = actionType,
      .adSource = adSource,
      .adShowType = adShowType,
      .entranceSource = entranceSource,
      .pictureId = pictureId,
      .videoName = videoName,
      .videoId = videoId,
      .pictureName = pictureName,
      .adLocation = adLocation,
      .localTime = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                               now.minute, now.second),
      .localTimeZone = fmt::format("{}{:02}:00", offset >= 0 ? '+' : '-', std::abs(offset) / 3600)};
  s_reportLog.push_back(EscapePlusRuns(ToJson(report)));
  mNeedToSave = true;
}

Routine PromoteManager::SendReports() {
  if (s_reportLog.empty()) co_return;
  if (!Network::IsReachable() || !C::IsTrackingServiceSet()) {
    if (mNeedToSave) SaveReportLog();
    co_return;
  }
  const std::size_t count = std::min(s_reportLog.size(), static_cast<std::size_t>(SendNumPer));
  for (std::size_t sent = 0; sent < count && !s_reportLog.empty(); ++sent) {
    const std::string text = std::move(s_reportLog.front());
    s_reportLog.pop_front();
    if (!text.empty()) co_await Report::Resend(appId(), text);
  }
  SaveReportLog();
}

void PromoteManager::SaveReportLog() {
  mNeedToSave = false;
  std::string text;
  for (const std::string& report : s_reportLog) text += report + std::string(REPORT_SEPARATOR);
  Preferences::SetString(MORE_GAME_REPORT_EVENT, std::move(text));
  Preferences::Save();
}

void PromoteManager::InitReportLog() {
  for (std::string& piece : baselib::Split(Preferences::GetString(MORE_GAME_REPORT_EVENT), REPORT_SEPARATOR)) {
    if (!piece.empty()) s_reportLog.push_back(std::move(piece));
  }
}

// The app and the device.

std::string PromoteManager::channel() { return appshell::OVNative::Instance().CachedChannelName(); }
std::string PromoteManager::appId() { return appshell::OVNative::Instance().GetAppBundleID(); }
std::string PromoteManager::udid() { return appshell::OVNative::Instance().GetDeviceUID(); }
std::string PromoteManager::version() { return appshell::OVNative::Instance().GetThisAppVerName(); }

std::string PromoteManager::launchTime() {
  const double milliseconds = (WallClock::Now().UnixSeconds() - Time::RealNow()) * 1000;
  return fmt::format("{:.15g}", milliseconds);
}

int PromoteManager::sessionId() {
  if (_sessionId > 0) return _sessionId;
  const int stored = Preferences::GetInt(SESSION_KEY, -1);
  _sessionId = stored == -1 ? 1 : stored + 1;
  Preferences::SetInt(SESSION_KEY, _sessionId);
  return _sessionId;
}

SoundSource& PromoteManager::mAudioSource() { return Owner().GetOrAddComponent<SoundSource>(); }

// The switchable log.

namespace {

void WritePromoteLog(LogLevel level, const std::string& msg, const Object* context) {
  if (!PromoteManager::isPromoteLogEnabled) return;
  std::string text = std::string(LOG_PREFIX) + msg;
  if (context) text += fmt::format(" ({})", context->name);
  engine::Log::Write(level, std::move(text));
}

}  // namespace

void PromoteManager::Log(const std::string& msg, const Object* context) {
  WritePromoteLog(LogLevel::Info, msg, context);
}

void PromoteManager::LogWarning(const std::string& msg, const Object* context) {
  WritePromoteLog(LogLevel::Warning, msg, context);
}

void PromoteManager::LogError(const std::string& msg, const Object* context) {
  WritePromoteLog(LogLevel::Error, msg, context);
}

void PromoteManager::LogError(const std::exception& exception, const Object* context) {
  if (!isPromoteLogEnabled) return;
  engine::Log::Write(LogLevel::Error,
                     context ? fmt::format("{} ({})", exception.what(), context->name) : std::string(exception.what()));
}

}  // namespace commonui
