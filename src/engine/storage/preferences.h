#pragma once

#include <string>

namespace engine {

/// Small named values that outlast the run, in "preferences.json" in the persistent folder. They are read on first use
/// and written by Save, which also runs when the app pauses and when it ends. A key holds one type at a time: asking
/// for another gives the fallback. Main thread only.
class Preferences {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, std::string value);

  static bool Has(const std::string& key);
  static void Remove(const std::string& key);
  static void Clear();

  /// Everything that is stored, as a JSON object in the order of its keys.
  static std::string ToText();

  /// Writes the file if anything has changed.
  static void Save();

  static constexpr const char* FILE_NAME = "preferences.json";
};

}  // namespace engine
