#pragma once

#include <string_view>

/// The values that banner, more-games and orientation requests carry.
namespace appshell::OVNativeConstants {

inline constexpr char ADSIZE_BANNER = '1';
inline constexpr char ADSIZE_IAB_MRECT = '2';
inline constexpr char ADSIZE_IAB_BANNER = '3';
inline constexpr char ADSIZE_IAB_LEADERBOARD = '4';
inline constexpr char ADSIZE_BANNER_AUTO = '5';

inline constexpr int ADPOS_X_LEFT = -1;
inline constexpr int ADPOS_X_CENTER = -2;
inline constexpr int ADPOS_Y_TOP = -1;
inline constexpr int ADPOS_Y_BOTTOM = -2;

inline constexpr int MOREGAME_BUTTON_POS_X_RIGHT = -1;
inline constexpr int MOREGAME_BUTTON_POS_Y_BOTTOM = -1;
inline constexpr char MOREGAME_TEXT_HIDE = '0';
inline constexpr char MOREGAME_TEXT_COLOR_WHITE = '1';
inline constexpr char MOREGAME_TEXT_COLOR_BLACK = '2';

inline constexpr std::string_view DEVICE_ORIENTATION_UNKNOWN = "0";
inline constexpr std::string_view DEVICE_ORIENTATION_FACEUP = "1";
inline constexpr std::string_view DEVICE_ORIENTATION_FACEDOWN = "2";
inline constexpr std::string_view DEVICE_ORIENTATION_LandscapeLeft = "3";
inline constexpr std::string_view DEVICE_ORIENTATION_LandscapeRight = "4";
inline constexpr std::string_view DEVICE_ORIENTATION_Portrait = "5";
inline constexpr std::string_view DEVICE_ORIENTATION_PortraitUpsideDown = "6";

}  // namespace appshell::OVNativeConstants
