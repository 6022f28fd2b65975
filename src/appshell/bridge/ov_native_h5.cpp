#include "appshell/bridge/ov_native_h5.h"

#include <stdexcept>

#include "appshell/bridge/ov_helper.h"
#include "appshell/bridge/ov_native_action.h"
#include "baselib/text/strings.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"

namespace appshell {
namespace {

constexpr const char* DEVICE_ID_PREFERENCE = "H5_DEVICE_ID";
constexpr const char* DEFAULT_PLATFORM = "browser";
constexpr const char* UNKNOWN = "unknown";

/// The shapes of known screens, short side over long side, as the web reports them.
struct DeviceShape {
  float ratio;
  const char* name;
};
constexpr DeviceShape DEVICE_SHAPES[] = {{0.6666667f, "iPhone"},   {0.5633803f, "iPhone5"},  {0.75f, "iPad"},
                                         {0.69849247f, "iPadPro"}, {0.46182266f, "iPhoneX"}, {0.46205357f, "iPhoneXR"}};

std::string NewGuid() {
  Random random = Random::ForRun("device id");
  std::string text;
  for (int index = 0; index < 32; ++index) {
    if (index == 8 || index == 12 || index == 16 || index == 20) text += '-';
    text += "0123456789abcdef"[random.Range(0, 16)];
  }
  return text;
}

}  // namespace

OVNative_H5::OVNative_H5(Answer answer) : m_answer(std::move(answer)) {
  const std::string platform = CallAction_Retstr(OVNativeAction::ACTION_RETSTR_WEBGL_PLATFORM);
  if (!platform.empty() && platform != "0") WebGL_Platform = baselib::ToLower(platform);
}

void OVNative_H5::CallAction_Void(int, const std::string&) {}

std::string OVNative_H5::CallAction_Retstr(int actiontype, const std::string& param) {
  return m_answer ? m_answer(actiontype, param) : UNKNOWN;
}

void OVNative_H5::CallAction_Void_Callback(int actiontype, int, const std::string& param,
                                           ActionCallback callbackDelegate) {
  Log::Info("CallAction_Void_Callback: {}, param:{}", actiontype, param);
  m_lastCallbackDelegate = std::move(callbackDelegate);
}

std::string OVNative_H5::GetChannelName() {
  if (WebGL_Platform.empty() || WebGL_Platform == DEFAULT_PLATFORM) return "ORVANE_H5";
  return baselib::ToUpper(WebGL_Platform) + "_H5";
}

std::string OVNative_H5::GetDeviceType() {
  const float wide = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  const float tall = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
  for (const DeviceShape& shape : DEVICE_SHAPES) {
    if (wide == shape.ratio || tall == shape.ratio) return shape.name;
  }
  return UNKNOWN;
}

std::string OVNative_H5::GetDeviceUID() {
  std::string id = Preferences::GetString(DEVICE_ID_PREFERENCE);
  if (id.empty()) {
    id = NewGuid();
    Preferences::SetString(DEVICE_ID_PREFERENCE, id);
    Preferences::Save();
  }
  return id;
}

void OVNative_H5::ShowInterstitialOnPlayButton() {
  CountPlayButtonPress(false, static_cast<bool (*)(const std::string&, float)>(&OVHelper::CanClick));
}

void OVNative_H5::StartBanner() { throw std::logic_error("StartBanner is not implemented on the web"); }

void OVNative_H5::SaveLastScreenshotToSystemAlbum(const std::string&) {
  throw std::logic_error("SaveLastScreenshotToSystemAlbum is not implemented on the web");
}

void OVNative_H5::ShowBanner(const std::string& adsId, char adSize, int x, int y) {
  RequestBanner(adsId, adSize, x, y);
  Log::Info("show ads.");
}

Vec2 OVNative_H5::GetBannerRealSize(char adSize) { return StandardBannerSize(adSize); }

Vec2 OVNative_H5::StandardBannerSize(char adSize) {
  switch (adSize) {
    case '1':
      return {320, 50};
    case '2':
      return {300, 250};
    case '3':
      return {468, 60};
    case '4':
      return {728, 90};
    default:
      return Vec2(0);
  }
}

}  // namespace appshell
