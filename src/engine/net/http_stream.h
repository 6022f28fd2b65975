#pragma once

#include <memory>
#include <span>

#include "engine/net/http.h"

namespace engine {

/// One HTTP or HTTPS exchange for a worker thread: the calls block, and the body arrives only as fast as it is read.
/// The server's certificate must chain to a trusted root, be in date and name the host. Failures are HttpError.
class HttpStream {
 public:
  /// Checks the request without blocking; nothing is sent until the answer is asked for.
  explicit HttpStream(HttpRequest request);
  ~HttpStream();

  /// Waits for the status and the headers.
  const HttpResponse& Response();

  /// Waits for some of the body and gives how much was read, which is 0 at its end. If the connection breaks, all that
  /// did arrive is read before the failure is thrown.
  size_t Read(std::span<char> buffer);

  /// Makes the calls above fail, also one that is waiting. Any thread may call this.
  void Abort();

 private:
  class Transfer;
  std::unique_ptr<Transfer> m_transfer;
};

}  // namespace engine
