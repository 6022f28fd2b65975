#pragma once

#include <string>

#include "engine/base/event.h"

namespace engine {

enum class OperatingSystem { Android, IOS, Other };

/// The languages that the game tells apart. Settings store them by value.
enum class SystemLanguage { Chinese = 6, English = 10, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42 };

/// What the game runs on, as the platform reports it.
class Device {
 public:
  static inline OperatingSystem system = OperatingSystem::Android;
  static inline SystemLanguage language = SystemLanguage::English;
  static inline std::string identifier;

  static bool SpeaksChinese() {
    using enum SystemLanguage;
    return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
  }

  static void OpenUrl(const std::string& url) { OnOpenUrl.Raise(url); }
  /// For the platform, which decides what opening a link means.
  static inline Event<const std::string&> OnOpenUrl;
};

}  // namespace engine
