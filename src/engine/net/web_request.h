#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <string>

#include "engine/net/http.h"
#include "engine/scene/routine.h"

namespace engine {

class HttpStream;

/// Fetches an address into memory in the background, for the main thread to poll. It also completes while that thread
/// blocks. Destroying it aborts it; routines that share one hold it in a shared_ptr.
///
///     WebRequest request({.url = url, .timeout = 5s});
///     request.Send();
///     co_await request;
///     if (!request.Failed()) Use(request.Body());
class WebRequest {
 public:
  enum class Scope {
    WebOnly,      ///< For addresses that a server has given: anything but http and https fails.
    WebAndFiles,  ///< Also "file://" followed by a path, and bare paths. These are done when Send returns.
  };

  explicit WebRequest(HttpRequest request, Scope scope = Scope::WebOnly);
  ~WebRequest();

  /// Does nothing the second time.
  void Send();
  /// Ends an unfinished request at once with a network error.
  void Abort();
  /// Blocks until the sent request is done.
  void Wait() const;
  /// Blocks for at most that long and tells whether the request is done.
  bool WaitFor(std::chrono::milliseconds limit) const;

  /// How many requests of the whole process are still downloading: a test steps its frames when none is, so that
  /// answers take the same number of frames however busy the machine.
  static int Downloading() { return s_downloading.load(); }

  const std::string& Url() const { return m_request.url; }
  bool IsSent() const { return m_outcome.valid(); }
  bool IsDone() const { return WaitFor({}); }
  operator Until() const {
    return Until([this] { return IsDone(); });
  }
  /// From 0 to 1; it stays 0 until the end if the server states no length.
  float Progress() const { return IsDone() ? 1.0f : m_progress.load(); }

  /// 0 until the request is done, and if no answer came. A file answers 200, or 404 if it is missing.
  int Status() const { return Result().status; }
  /// Empty until the request is done. An answer with an error status has a body too.
  const std::string& Body() const { return Result().body; }
  /// Why the request failed, or empty.
  const std::string& Error() const { return Result().error; }
  bool Failed() const { return !Error().empty(); }
  bool IsHttpError() const { return Status() >= HttpStatus::FIRST_ERROR; }
  bool IsNetworkError() const { return Failed() && !IsHttpError(); }

 private:
  struct Outcome {
    int status = 0;
    std::string body;
    std::string error;
  };

  const Outcome& Result() const;
  void Complete(Outcome outcome);
  Outcome ReadLocalFile() const;
  Outcome Download();

  HttpRequest m_request;
  Scope m_scope;
  std::unique_ptr<HttpStream> m_stream;
  std::atomic<float> m_progress = 0;
  std::shared_future<Outcome> m_outcome;
  /// The download's thread, which ends just after the outcome is ready; destroyed first, it waits for that.
  std::future<void> m_worker;

  static inline std::atomic<int> s_downloading = 0;
};

}  // namespace engine
