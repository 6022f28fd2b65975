/*
 * Sends advertising requests to the platform as an action code and one string, with no answer
 * coming back. The layer is looked up on every call, so a newly made one is used from the next
 * request on.
 */
#pragma once

#include <string>

#include "appshell/bridge/android_layer.h"

namespace appshell {

/// The requests that go straight to the platform's advertising class.
class OVAdUtils {
 public:
  // Sent as its number, LEVEL_RESUME as "2", so reordering these would change what the platform is
  // told.
  enum class ChartboostLevel {
    LEVEL_START_UP,
    LEVEL_CLICK_PLAY_BUTTON,
    LEVEL_RESUME,
    LEVEL_PICTURE,
    LEVEL_LOADING_IN_GAME,
    LEVEL_LOADING_OUT_GAME,
  };

  static constexpr int ACTION_VOID_SHOW_CHARTBOOST = 2000;
  static constexpr int ACTION_VOID_SET_AD_SWITCH = 2100;

  static void CallAction_Void(int actiontype, const std::string& param) {
    AndroidLayer::Current().android_call_action_void(actiontype, param);
  }

  static void ShowChartboost(ChartboostLevel location) {
    CallAction_Void(ACTION_VOID_SHOW_CHARTBOOST, std::to_string(static_cast<int>(location)));
  }

  static void SetAdSwitch(const std::string& switchTag) { CallAction_Void(ACTION_VOID_SET_AD_SWITCH, switchTag); }
};

}  // namespace appshell
