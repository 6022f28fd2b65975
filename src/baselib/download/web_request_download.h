#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "baselib/common.h"
#include "engine/net/http.h"

namespace baselib {

/// Fetches one file at a time over HTTP or HTTPS into a folder, and continues where a broken attempt left off.
///
/// The work runs on a thread of its own. Any thread may call any method. The two callbacks are called with the
/// downloader's re-entrant lock held, mostly on that thread: they may start the next download, but must not destroy the
/// downloader. IsDone and ErrorCode never take the lock.
class WebRequestDownload {
 public:
  enum class ErrorCodeEnum {
    None,
    Cancel,
    /// The request could not be sent, or the status was one without a code of its own.
    NoResponse,
    DownloadError,
    TimeOut,
    Abort,
    NotFound,
    Forbidden,
    SpaceNotEnough,
    FileMissing,
    /// The file is in place, but is empty or not of the announced length.
    UnmatchedLength,
  };

  /// Gets the bytes of this chunk, the speed in KB/s and the progress; after the last chunk, (0, 0, 1).
  using UpdateCallback = std::function<void(WebRequestDownload&, int64_t bytes, float speed, float progress)>;
  using ErrorCallback = std::function<void(WebRequestDownload&)>;

  /// For the response to arrive, and for the body not to stall (HttpRequest::stallTimeout says how that is measured).
  static constexpr std::chrono::milliseconds TIMEOUT_TIME{30000};
  /// How much is written between two looks at the free space of the disk.
  static constexpr int64_t ROOM_CHECK_BYTES = int64_t{1} << 20;

  /// A file's address is this one with its name appended.
  explicit WebRequestDownload(std::string url, std::chrono::milliseconds timeout = TIMEOUT_TIME,
                              std::chrono::milliseconds stallTimeout = TIMEOUT_TIME);
  /// Ends a running download without calling back; what it received is kept for the next attempt.
  ~WebRequestDownload();

  /// Ends a running download first. The name may have sub-folders but must stay inside `root`. The speed limit is in
  /// KB/s, and none below 1. `fullLength` is the most that the file may have, as its manifest states; at 0 the
  /// settings' limit holds (DownloadLimits). The server's word still gives the length that the file must have, and a
  /// download that would leave the saves' disk short of its free space ends with SpaceNotEnough.
  void Start(const std::string& root, const std::string& localFileName, int64_t fullLength = 0,
             UpdateCallback notify = {}, ErrorCallback error = {}, int64_t speedLimit = 0);
  /// Starts and waits until it is done.
  Routine StartYield(std::string root, std::string localFileName, int64_t fullLength = 0, UpdateCallback notify = {},
                     ErrorCallback error = {}, int64_t speedLimit = 0);
  Until WaitForWebRequestDownload() const;

  /// Ends the download inside this call, unless it is being cancelled.
  void Abort();
  /// Has the download's own thread end it in place of its next read.
  void Cancel();

  bool IsDone() const { return m_isDone; }
  ErrorCodeEnum ErrorCode() const { return m_errorCode; }
  /// The whole file's size, once the response has arrived.
  int64_t Length() const;
  float Progress() const;
  std::string RootPath() const;
  std::string LocalName() const;
  /// Empty when either part is.
  std::string FullName() const;

 private:
  struct Attempt;
  using Lock = std::unique_lock<std::recursive_mutex>;

  bool Download(int64_t range);
  void Work(Attempt& attempt);
  void OnResponse(Attempt& attempt, const HttpResponse& response);
  void ReadChunk(Attempt& attempt, Lock& lock);
  void OnBreakdown(const Attempt& attempt, const std::exception& failure);
  void OnFinish();
  void OnFailed(ErrorCodeEnum code);
  std::shared_ptr<Attempt> DropAttempt();
  void Conclude(const Attempt& attempt, ErrorCodeEnum code);
  bool IsCurrent(const Attempt& attempt) const { return m_attempt.get() == &attempt; }
  void LogFailure(std::string_view message) const;

  const std::string m_url;
  const std::chrono::milliseconds m_timeout;
  const std::chrono::milliseconds m_stallTimeout;
  std::atomic<bool> m_isDone = false;
  std::atomic<ErrorCodeEnum> m_errorCode = ErrorCodeEnum::None;

  mutable std::recursive_mutex m_lock;
  std::string m_rootPath;
  std::string m_localName;
  int64_t m_totalSize = 0;
  /// The download under way. What still arrives for any other is ignored.
  std::shared_ptr<Attempt> m_attempt;
  std::vector<std::future<void>> m_workers;
};

}  // namespace baselib
