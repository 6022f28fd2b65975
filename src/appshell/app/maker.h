/*
 * Holds the maker's page and mail addresses, some of which CommonTemplate builds its rows from.
 */
#pragma once

namespace appshell {

/// Where the game's maker is found.
class Maker {
 public:
  // Has no slash at the end, because the paths added to it begin with one.
  static constexpr const char* HOME_PAGE = "https://www.orvane.example";
  static constexpr const char* PRIVACY_POLICY_PAGE = "https://policy.orvane.example/showPrivacyPolicyZh";
  static constexpr const char* TERMS_OF_USE_PAGE = "https://www.orvane.example/terms_of_use_zh.html";
  static constexpr const char* SUPPORT_ADDRESS = "support@orvane.example";
};

}  // namespace appshell
