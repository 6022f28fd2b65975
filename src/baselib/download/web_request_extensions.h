#pragma once

#include <memory>

#include "baselib/common.h"
#include "engine/net/http_stream.h"

namespace baselib {

/// Gets a server's answer whatever its status, so that an error page is read like any other. Only a request that gets
/// no answer at all throws.
class WebRequestExtensions {
 public:
  /// Completes a request that has been begun.
  static const HttpResponse& BetterEndGetResponse(HttpStream& request) { return request.Response(); }

  /// Sends a request and blocks until the head of its answer is in.
  static std::unique_ptr<HttpStream> BetterGetResponse(HttpRequest request) {
    auto stream = std::make_unique<HttpStream>(std::move(request));
    BetterEndGetResponse(*stream);
    return stream;
  }
};

}  // namespace baselib
