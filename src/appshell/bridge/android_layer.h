#pragma once

#include <string>

namespace appshell {

/// The five entry points of the Android platform layer. None may block, and none may send a message before it returns.
/// The base itself is a platform that accepts everything and answers nothing.
class AndroidLayer {
 public:
  static constexpr const char* BRIDGE_CLASS = "ov.utils.OVLibraryAndroidBridge";
  static constexpr const char* CHANNEL_CLASS = "com.orvane.jni.ChannelUtils";
  static constexpr const char* AD_CLASS = "com.orvane.jni.AdUtils";

  /// The last one made, for as long as it lives.
  static AndroidLayer& Current();

  AndroidLayer();
  AndroidLayer(const AndroidLayer&) = delete;
  AndroidLayer& operator=(const AndroidLayer&) = delete;
  virtual ~AndroidLayer();

  /// The static methods of BRIDGE_CLASS.
  virtual void android_callaction_void(int /*action*/, const std::string& /*param*/) {}
  virtual void android_callaction_void_callback(int /*action*/, int /*callbackTag*/, const std::string& /*param*/) {}
  virtual std::string android_callaction_retstring(int /*action*/, const std::string& /*param*/) { return {}; }
  /// That of CHANNEL_CLASS.
  virtual std::string android_call_action_return_string(int /*action*/, const std::string& /*param*/) { return {}; }
  /// That of AD_CLASS.
  virtual void android_call_action_void(int /*action*/, const std::string& /*param*/) {}

 private:
  static inline AndroidLayer* s_current = nullptr;
};

}  // namespace appshell
