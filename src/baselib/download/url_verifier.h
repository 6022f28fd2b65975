#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace baselib {

/// Picks, on a worker thread, which of several base addresses to download from: the first.
class URLVerifier {
 public:
  explicit URLVerifier(std::vector<std::string> urlGroup) : m_urlGroup(std::move(urlGroup)) {}

  /// Starts the worker, unless one has been started and not aborted.
  void Start();
  /// Drops the worker's result.
  void Abort();
  /// Every address is taken to be good.
  static bool Verify(const std::string& /*url*/) { return true; }

  bool IsDone() const { return m_isDone; }
  /// Empty when there is none.
  std::string URL() const;

 private:
  void Settle(std::string url);

  const std::vector<std::string> m_urlGroup;
  mutable std::mutex m_lock;
  std::string m_url;
  std::atomic<bool> m_isDone = false;
  std::jthread m_worker;
};

}  // namespace baselib
