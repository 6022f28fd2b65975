/*
 * Makes the value of the "sign" header: the body and key are joined, hashed and put in lower case.
 */
#include "commonui/promote/requests.h"

#include "baselib/packing/crypt_utils.h"
#include "baselib/text/strings.h"
#include "commonui/promote/promote_manager.h"

namespace commonui {

// The order counts: body "ab" and key "cd" are hashed as "abcd".
std::string Requests::GetSignValue(const std::string& appKey, const std::string& body) {
  return baselib::ToLower(baselib::CryptUtils::Md5(body + appKey));
}

std::string Requests::Sign(const std::string& appKey, const std::string& body) {
  if (appKey.empty()) return {};
  std::string sign = GetSignValue(appKey, body);
  PromoteManager::Log(fmt::format("KEY: {}  <-  {}", sign, body));
  return sign;
}

}  // namespace commonui
