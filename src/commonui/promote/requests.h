#pragma once

#include <string>

#include "commonui/promote/common_requests.h"

namespace commonui {

/// Requests signed with a key: the header "sign" carries the MD5 of the body followed by the key.
class Requests {
 public:
  static constexpr const char* SIGN_HEADER = "sign";

  /// Without a key no header is sent.
  template <class T>
  static Routine RequestInfo(std::string url, std::string data, CommonRequests::InfoCallback<T> callback,
                             std::string appKey) {
    const std::string sign = Sign(appKey, data);
    co_await CommonRequests::RequestInfo<T>(std::move(url), std::move(data), SIGN_HEADER, sign, std::move(callback));
  }
  static Routine RequestInfo(std::string url, std::string data, CommonRequests::InfoCallback<Json> callback,
                             std::string appKey) {
    return RequestInfo<Json>(std::move(url), std::move(data), std::move(callback), std::move(appKey));
  }

  /// 32 lower-case hexadecimal digits.
  static std::string GetSignValue(const std::string& appKey, const std::string& body);

 private:
  /// Empty for an empty key; the signature is logged by the promotion client's switchable log.
  static std::string Sign(const std::string& appKey, const std::string& body);
};

}  // namespace commonui
