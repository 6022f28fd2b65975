#pragma once

#include <filesystem>
#include <string>

#include <openssl/evp.h>

#include "appshell/bridge/ov_native_action.h"
#include "appshell/scripted_layer.h"
#include "commonui/install.h"
#include "engine/base/time.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace commonui {

/// A promotion service on loopback, written from its wire description alone, and a platform that names the app.
class PromoteService : public testing::Test {
 protected:
  using Server = test::LoopbackServer;

  static constexpr const char* PACKAGE = "com.example.haven";
  static constexpr const char* CHANNEL = "OPPO";
  static constexpr const char* DEVICE = "device-7";
  static constexpr const char* ICONS_PATH = "promote_app/more/icon_info/v1";
  static constexpr const char* OFFER_PATH = "promote_app/cross/ad_info/v1";
  static constexpr const char* REPORT_PATH = "v2/promo";
  static constexpr const char* CONTENT_TYPE = "application/json;charset=utf-8";

  PromoteService() {
    m_layer.answers[appshell::OVNativeAction::_ACTION_RETSTR_GET_ANDROID_PACKAGENAME] = PACKAGE;
    m_layer.answers[appshell::OVNativeAction::_ACTION_RETSTR_GET_ORVANE_CHANNEL_NAME] = CHANNEL;
    m_layer.answers[appshell::OVNativeAction::ACTION_RETSTR_GET_IDFA_ORIGINAL] = DEVICE;
    engine::Screen::SetSize(1600, 900);
    InstallCommonUi();
  }

  /// Both services at this server, "/" and all.
  void UseServer() { UseOrigins(m_server.Url(), m_server.Url()); }
  static void UseOrigins(const std::string& promote, const std::string& tracking) {
    test::AddAsset("data/SubGameSettingAsset.yaml",
                   fmt::format("PromoteServerOrigin: \"{}\"\nTrackingServerOrigin: \"{}\"\n", promote, tracking));
  }

  /// Steps that much game time with a pause between frames, so that loopback answers arrive in step with the game.
  static void StepPatiently(float seconds) {
    const double end = engine::Time::Now() + seconds;
    EXPECT_TRUE(test::StepUntilThreadsGive([&] { return engine::Time::Now() >= end; }));
  }

  /// The members of a JSON object, in order.
  static std::vector<std::string> KeysOf(const engine::Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.Members()) keys.push_back(key);
    return keys;
  }

  static std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
  }

  static std::string Png(int width, int height = 80) {
    return engine::Bitmap(width, height, engine::Color(0.2f, 0.6f, 0.9f, 1)).EncodePng();
  }

  /// How many requests the server has had for one path.
  std::size_t CountOf(const std::string& path) const {
    std::size_t count = 0;
    for (const Server::Request& request : m_server.Requests()) count += request.path == path;
    return count;
  }

  test::ScriptedLayer m_layer;
  Server m_server;
};

}  // namespace commonui
