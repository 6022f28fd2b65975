#pragma once

#include <string>
#include <vector>

namespace appshell {

/// The app as one store knows it: a row of the channel table.
struct CommonTemplate {
  static constexpr const char* BASE_PACKAGE_NAME = "com.orvane.wuffethaven";

  /// Every row, in the table's order.
  static const std::vector<CommonTemplate>& Dic();
  /// The row whose key is these joined by ":", or null.
  static const CommonTemplate* Tem(const std::vector<std::string>& keys);
  /// The rows whose keys, taken apart at ":", begin with these.
  static std::vector<const CommonTemplate*> Lis(const std::vector<std::string>& keys);

  /// The store's channel name.
  std::string key;
  std::string URL_LIKE_US;
  std::string URL_FOR_PARENTS;
  std::string FACEBOOK_APPID;
  std::string FACEBOOK_SHARE;
  std::string SAVETO_ALBUM_FOLDER;
  std::string PACKAGE_NAME;
  std::string DESCRIPTION_NAME;
  std::string THIS_APP_ID;
  std::string THIS_APP_STORE_URL;
  std::string THIS_APP_STORE_URL_LONG;
  std::string EMAIL_FEEDBACK;
  std::string EMAIL_SHARE;
  std::string RATE_TITLE;
  std::string RATE_MESSAGE;
  std::string RATE_URL;
  bool RATE_NEW_VERSION_RATE_AGAIN = false;
  std::string URL_MOREGAME_DEF;
};

}  // namespace appshell
