#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// What to ask of a server.
struct HttpRequest {
  static constexpr int DEFAULT_REDIRECT_LIMIT = 32;

  std::string url;
  std::optional<std::string> body;  ///< With a body the request is a POST, without one a GET.
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds timeout{};          ///< For the whole exchange; zero is no limit.
  std::chrono::milliseconds responseTimeout{};  ///< Until the status and headers are in; zero is no limit.
  int redirectLimit = DEFAULT_REDIRECT_LIMIT;   ///< Redirects only ever lead to http and https addresses.
  /// Asks the server to close the connection and reads the body up to there, even past its stated length, so that the
  /// caller can tell when that length was too short.
  bool readsUntilClosed = false;
};

/// The head of a server's answer, whatever its status.
struct HttpResponse {
  int status = 0;
  int64_t contentLength = -1;  ///< Negative if the server did not say.
  std::optional<std::chrono::sys_seconds> lastModified;
};

/// The statuses that callers tell apart.
struct HttpStatus {
  static constexpr int OK = 200;
  static constexpr int PARTIAL_CONTENT = 206;
  static constexpr int NOT_MODIFIED = 304;
  static constexpr int FIRST_ERROR = 400;
  static constexpr int FORBIDDEN = 403;
  static constexpr int NOT_FOUND = 404;
};

/// An exchange that broke down. An answer with an error status is not one.
class HttpError : public std::runtime_error {
 public:
  HttpError(const std::string& message, bool isTimeout = false) : std::runtime_error(message), m_isTimeout(isTimeout) {}

  bool IsTimeout() const { return m_isTimeout; }

 private:
  bool m_isTimeout;
};

/// Whether the address starts with "http://" or "https://", in either case.
bool IsHttpUrl(const std::string& url);

/// A time as headers carry it: "Sun, 06 Nov 1994 08:49:37 GMT".
std::string FormatHttpDate(std::chrono::sys_seconds time);

}  // namespace engine
