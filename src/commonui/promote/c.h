#pragma once

#include <string>
#include <string_view>

#include "commonui/common.h"

namespace commonui {

/// The promotion services' addresses and the words of their reports. The two origins are settings; while one is empty
/// nothing is sent to that service.
class C {
 public:
  /// How long a cached icon picture stays valid.
  static constexpr int CACHE_DATA_HOURS = 24;

  static constexpr std::string_view AD_ACTION_GET = "get";
  static constexpr std::string_view AD_ACTION_BUFFER = "buffer";
  static constexpr std::string_view AD_ACTION_SHOW = "show";
  static constexpr std::string_view AD_ACTION_CLICK = "click";
  static constexpr std::string_view AD_ACTION_INSTALL = "install";
  static constexpr std::string_view GAME_ACTION_LAUNCH = "launch";
  static constexpr std::string_view GAME_ACTION_INSTALL = "install";
  static constexpr std::string_view GAME_ACTION_ACTIVE = "active";
  static constexpr std::string_view GAME_ACTION_SESSION_IN = "sessionIn";
  static constexpr std::string_view GAME_ACTION_SESSION_OUT = "sessionOut";
  static constexpr std::string_view AD_SOURCE_INNER = "inner";
  static constexpr std::string_view AD_SOURCE_OUTER = "outer";
  static constexpr std::string_view AD_SOURCE_MOREGAME = "moregame";
  static constexpr std::string_view AD_SHOW_TYPE_SPLASH = "splash";
  static constexpr std::string_view AD_SHOW_TYPE_BANNER = "banner";
  static constexpr std::string_view AD_SHOW_TYPE_INTER = "inter";
  static constexpr std::string_view AD_SHOW_TYPE_VIDEO = "video";
  static constexpr std::string_view AD_SHOW_TYPE_FLOAT = "float";
  static constexpr std::string_view AD_SHOW_TYPE_MOREGAME_BUTTON_MAIN_ENTRY = "moregame_butt_main_entry";
  static constexpr std::string_view AD_SHOW_TYPE_MOREGAME_BUTTON_GAME_OWN = "moregame_butt_game_own";
  static constexpr std::string_view AD_SHOW_TYPE_MOREGAME_PROMOTION = "moregame_promotion";

  static constexpr std::string_view MORE_GAME_ICON_PATH = "/promote_app/more/icon_info/v1";
  static constexpr std::string_view INTERSTITIAL_PATH = "/promote_app/cross/ad_info/v1";
  static constexpr std::string_view TRACKING_BASE_PATH = "/v2";
  static constexpr std::string_view REPORT_PATH = "/v2/promo";

  /// The promotion server's scheme and host, from the settings; empty as shipped.
  static std::string PromoteOrigin();
  /// The tracking server's, likewise.
  static std::string TrackingOrigin();
  static bool IsPromoteServiceSet() { return !PromoteOrigin().empty(); }
  static bool IsTrackingServiceSet() { return !TrackingOrigin().empty(); }

  /// Empty while the promotion origin is.
  static std::string MORE_GAME_ICON_URL();
  static std::string INTERSTITIAL_URL();
  /// Empty while the tracking origin is.
  static std::string BASE_URL();
  static std::string REPORT_URL();

  /// The store page to fall back on: the maker's developer page on the "google" channel (a setting), else this app's
  /// page in the store app. Nothing here opens it.
  static std::string DEFAULT_URL_ANDROID();
};

}  // namespace commonui
