/*
 * Builds the channel table and looks rows up in it. Stores lists what differs from store to store,
 * and MakeRow derives the package name, links and mail texts from that. Dic fills the table on
 * first use and leaves it alone afterwards, so the pointers that Tem and Lis hand out stay good
 * for the run.
 */
#include "appshell/app/common_template.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "appshell/app/maker.h"

namespace appshell {

namespace {

/// What sets one store's row apart from the others.
struct Store {
  // Some rows below are written by position, so the order of these fields matters: a third string
  // is taken as the id.
  std::string key;
  // Goes straight after BASE_PACKAGE_NAME, so it brings its own dot. Stores without a suffix share
  // the plain package name.
  std::string packageSuffix;
  // A store that names no id or title of its own gets the defaults here.
  std::string appId = "100730421";
  std::string title = "绒绒兽乐园";
  /// It has web pages of its own, which go by the package instead of the id.
  bool hasOwnPages = false;
  /// Rating opens its app instead of its web page.
  bool ratesInStoreApp = false;
};

std::vector<Store> Stores() {
  return {
      {"HUAWEI", ".huawei"},
      {.key = "BAIDU", .packageSuffix = ".baidu", .appId = "wh7k2q", .hasOwnPages = true},
      {"OPPO", ".oppo", "5c1e09a7b3d24f68a0e7c94d12b8f635"},
      {.key = "VIVO", .packageSuffix = ".vivo", .appId = "e84b27d0c6f1493ab5d9027f6a3c81de", .ratesInStoreApp = true},
      {"AUDIT"},
      {"AIYOUXI", ".aiyouxi"},
      {"YOUTOU"},
      {"XIAOMI", ".xiaomi"},
      {"MIGU"},
      {"YUNOS"},
      {"M360", ".m360"},
      {"ALI", ".ali"},
      {"WANDOUJIA"},
      {"TOUTIAO"},
      {"XYX233"},
      {"MEITU"},
      {"MEIZU", ".meizu"},
      {.key = "HUAWEI_GAME", .packageSuffix = ".game.huawei", .title = "绒绒兽的小岛"},
      {"ZS2345"},
      {"ZHOUYI"},
      {"TAPTAP"},
      {"MMY"},
  };
}

CommonTemplate MakeRow(const Store& store) {
  const std::string package = CommonTemplate::BASE_PACKAGE_NAME + store.packageSuffix;
  const std::string appLink = "market://details?id=" + package;
  const std::string webPage = store.hasOwnPages ? "https://play.store.example/store/apps/details?id=" + package
                                                : "https://apps.store.example/app/C" + store.appId;
  const std::string makerPages = std::string(Maker::HOME_PAGE) + (store.hasOwnPages ? "/intl" : "");
  // Fields not named here keep their defaults: RATE_TITLE and FACEBOOK_SHARE stay empty, and
  // RATE_NEW_VERSION_RATE_AGAIN stays false. Those that are named must follow the order of their
  // declaration.
  return {
      .key = store.key,
      .URL_LIKE_US = makerPages + "/like",
      .URL_FOR_PARENTS = makerPages + "/for-parents",
      .FACEBOOK_APPID = "730421000000001",
      .SAVETO_ALBUM_FOLDER = "WuffetHaven",
      .PACKAGE_NAME = package,
      .DESCRIPTION_NAME = store.title,
      .THIS_APP_ID = store.appId,
      .THIS_APP_STORE_URL = appLink,
      .THIS_APP_STORE_URL_LONG = webPage,
      .EMAIL_FEEDBACK = fmt::format("{}|关于《{}》的意见反馈", Maker::SUPPORT_ADDRESS, store.title),
      .EMAIL_SHARE = fmt::format("|{}真好玩，快来和我一起玩吧！{}|", store.title, webPage),
      .RATE_MESSAGE = "If you like this game please rate it to keep free updates coming. Thanks!",
      .RATE_URL = store.ratesInStoreApp ? appLink : webPage,
      .URL_MOREGAME_DEF = "market://search?q=orvanetech&c=apps",
  };
}

}  // namespace

const std::vector<CommonTemplate>& CommonTemplate::Dic() {
  static std::vector<CommonTemplate> rows;
  // Stores is never empty, so the rows are made once and later calls don't move them.
  if (rows.empty()) std::ranges::transform(Stores(), std::back_inserter(rows), MakeRow);
  return rows;
}

const CommonTemplate* CommonTemplate::Tem(const std::vector<std::string>& keys) {
  // Only a whole key matches: {"HUAWEI", "GAME"} looks for "HUAWEI:GAME" and finds nothing. No
  // parts at all give an empty key, which no row has, so the result is null.
  const auto row = std::ranges::find(Dic(), fmt::to_string(fmt::join(keys, ":")), &CommonTemplate::key);
  return row == Dic().end() ? nullptr : &*row;
}

std::vector<const CommonTemplate*> CommonTemplate::Lis(const std::vector<std::string>& keys) {
  std::string prefix;
  // The colon after each part makes the match stop at part boundaries. {"HUAWEI"} becomes
  // "HUAWEI:", which fits the row HUAWEI but not HUAWEI_GAME. With no parts the prefix is empty
  // and every row fits.
  for (const std::string& part : keys) prefix += part + ":";
  std::vector<const CommonTemplate*> rows;
  for (const CommonTemplate& row : Dic()) {
    if ((row.key + ":").starts_with(prefix)) rows.push_back(&row);
  }
  return rows;
}

}  // namespace appshell
