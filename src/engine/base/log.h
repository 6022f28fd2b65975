#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/base/event.h"

namespace engine {

enum class LogLevel { Error, Assert, Warning, Info, Exception };

struct LogEntry {
  LogLevel level;
  std::string text;
  /// For an exception, the callback that it escaped from.
  std::string where;
};

/// The log. Any thread may write to it; listeners always hear of a line on the main thread.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  /// Something went wrong that the game expects and handles. Faults of the program are exceptions.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(LogLevel level, std::string text, std::string where = {});
  /// Logs the exception that is being handled. Call it from a catch block.
  static void CurrentException(std::string_view where);

  /// While the log is off, only exceptions get through.
  static void SetEnabled(bool isEnabled);
  static bool IsEnabled();

  /// Passes on what other threads wrote. The loop calls it every frame.
  static void Flush();

  static std::string_view NameOf(LogLevel level);

  /// The log prints nothing by itself: the program that hosts the engine listens here.
  static Event<const LogEntry&> OnEntry;
};

/// Runs a callback so that an exception ends it alone: it is logged, and the game goes on.
template <class Callback>
void RunGuarded(std::string_view where, Callback&& callback) {
  try {
    callback();
  } catch (...) {
    Log::CurrentException(where);
  }
}

}  // namespace engine

/// Vectors print as "(1.00, 2.00, 3.00)".
template <int N>
struct fmt::formatter<glm::vec<N, float>> : fmt::formatter<std::string_view> {
  auto format(const glm::vec<N, float>& vector, format_context& context) const {
    return fmt::format_to(context.out(), "({:.2f})", fmt::join(&vector.x, &vector.x + N, ", "));
  }
};
