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
  /// Enough for any answer or picture that is held in memory.
  static constexpr int64_t DEFAULT_BODY_LIMIT = int64_t{64} << 20;
  static constexpr std::chrono::milliseconds DEFAULT_STALL_TIMEOUT{30000};
  /// What a server must send, on average over each stall time-out of waiting, so that one that drips counts as
  /// stalled: 8 kbit/s, below any phone link still in service (GPRS, the slowest, carries 18 to 36 kbit/s on the two
  /// to four slots that phones use). A server that keeps to it still ends at the body's size bound.
  static constexpr int64_t LEAST_BYTES_PER_SECOND = 1024;

  std::string url;
  std::optional<std::string> body;  ///< With a body the request is a POST, without one a GET.
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds timeout{};          ///< For the whole exchange; zero is no limit.
  std::chrono::milliseconds responseTimeout{};  ///< Until the status and headers are in; zero is no limit.
  int redirectLimit = DEFAULT_REDIRECT_LIMIT;   ///< Redirects only ever lead to http and https addresses.
  /// Asks the server to close the connection and reads the body up to there, even past its stated length, so that the
  /// caller can tell when that length was too short.
  bool readsUntilClosed = false;
  /// A longer body fails, also one that states no length or sends without end; zero is no limit.
  int64_t maxBodySize = DEFAULT_BODY_LIMIT;
  /// The exchange fails once it has waited this long, in all, for less than LEAST_BYTES_PER_SECOND over that time.
  /// Only the time spent waiting for the server counts, not the time that the reader takes. Zero is no limit.
  std::chrono::milliseconds stallTimeout = DEFAULT_STALL_TIMEOUT;
};

/// The head of a server's answer, whatever its status.
struct HttpResponse {
  int status = 0;
  int64_t contentLength = -1;  ///< Negative if the server did not say.
  std::optional<std::chrono::sys_seconds> lastModified;
  /// From a Content-Range of "bytes FIRST-LAST/TOTAL": where the body begins and ends in the whole file, and the whole
  /// file's length, which is absent where the server gives "*".
  std::optional<int64_t> rangeStart;
  std::optional<int64_t> rangeLast;
  std::optional<int64_t> rangeTotal;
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
