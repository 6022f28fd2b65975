#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <openssl/evp.h>

#include "appshell/bridge/ov_native_action.h"
#include "appshell/scripted_layer.h"
#include "commonui/install.h"
#include "engine/base/loop.h"
#include "engine/base/time.h"
#include "engine/net/web_request.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace commonui {

/// A platform that names the app, and the settings that point the client at a service.
class PromotePlatform : public testing::Test {
 protected:
  using Server = test::LoopbackServer;

  static constexpr const char* PACKAGE = "com.example.haven";
  static constexpr const char* CHANNEL = "OPPO";
  static constexpr const char* DEVICE = "device-7";
  static constexpr const char* ICONS_PATH = "promote_app/more/icon_info/v1";
  static constexpr const char* OFFER_PATH = "promote_app/cross/ad_info/v1";
  static constexpr const char* REPORT_PATH = "v2/promo";
  static constexpr const char* CONTENT_TYPE = "application/json;charset=utf-8";

  PromotePlatform() {
    m_layer.answers[appshell::OVNativeAction::_ACTION_RETSTR_GET_ANDROID_PACKAGENAME] = PACKAGE;
    m_layer.answers[appshell::OVNativeAction::_ACTION_RETSTR_GET_ORVANE_CHANNEL_NAME] = CHANNEL;
    m_layer.answers[appshell::OVNativeAction::ACTION_RETSTR_GET_IDFA_ORIGINAL] = DEVICE;
    engine::Screen::SetSize(1600, 900);
    InstallCommonUi();
  }

  static void UseOrigins(const std::string& promote, const std::string& tracking) {
    test::AddAsset("data/SubGameSettingAsset.yaml",
                   fmt::format("PromoteServerOrigin: \"{}\"\nTrackingServerOrigin: \"{}\"\n", promote, tracking));
  }

  /// Steps that much game time with a pause between frames, so that loopback answers arrive in step with the game.
  static void StepPatiently(float seconds) {
    const double end = engine::Time::Now() + seconds;
    EXPECT_TRUE(test::StepUntilThreadsGive([&] { return engine::Time::Now() >= end; }));
  }

  /// Steps frames until the condition holds, each only once every request has its answer, so that game time between
  /// answers is the same on a busy machine as on an idle one. False after that much game time; an answer that takes
  /// longer than 20 s of real time fails the test. Not for servers that stay silent.
  [[nodiscard]] static bool StepInStepWithServer(const std::function<bool()>& condition, float seconds = 60) {
    using std::chrono::steady_clock;
    const double end = engine::Time::Now() + seconds;
    while (!condition()) {
      if (engine::Time::Now() >= end) return false;
      const auto deadline = steady_clock::now() + std::chrono::seconds(20);
      while (engine::WebRequest::Downloading() > 0) {
        if (steady_clock::now() > deadline) {
          ADD_FAILURE() << "a request had no answer after 20 s";
          return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      engine::Loop::Step();
    }
    return true;
  }

  /// Steps that much game time, each frame only once every request has its answer.
  static void StepInStepWithServerFor(float seconds) {
    static_cast<void>(StepInStepWithServer([] { return false; }, seconds));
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

  test::ScriptedLayer m_layer;
};

/// A promotion service on loopback, whose checks are written from its wire description alone.
class PromoteService : public PromotePlatform {
 protected:
  /// Both services at this server, "/" and all.
  void UseServer() { UseOrigins(m_server.Url(), m_server.Url()); }

  /// How many requests the server has had for one path.
  std::size_t CountOf(const std::string& path) const {
    std::size_t count = 0;
    for (const Server::Request& request : m_server.Requests()) count += request.path == path;
    return count;
  }

  Server m_server;
};

}  // namespace commonui
