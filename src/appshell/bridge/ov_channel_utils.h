/*
 * Asks the platform layer questions by numeric action code and reads its text answers.
 * CallAction_RetStr carries the questions out, and CallAction_RetBool reduces an answer to yes or
 * no for the simple queries. Nothing is cached here, so each query goes out afresh. Whether more
 * games may be shown is the exception: that is asked of a delegate, which has to be set
 * beforehand.
 */
#pragma once

#include <functional>
#include <string>

#include "appshell/common.h"
#include "engine/base/device.h"

namespace appshell {

/// What the store that this build came from allows, and the language that it wants.
class OVChannelUtils {
 public:
  // The numbers themselves are sent to the platform layer, so changing one changes the question
  // asked.
  static constexpr int ACTION_RETURN_STR_IS_ALLOW_INFO = 1101;
  static constexpr int ACTION_RETURN_STR_IS_ALLOW_LIKEUS = 1102;
  static constexpr int ACTION_RETURN_STR_IS_ALLOW_CONTACTUS = 1103;
  static constexpr int ACTION_RETURN_STR_IS_ALLOW_RATEUS = 1104;
  static constexpr int ACTION_RETURN_STR_IS_ALLOW_READ_BTN = 1106;
  static constexpr int ACTION_RETURN_STR_IS_ALLOW_MOREGAME = 1107;
  static constexpr int ACTION_RETURN_STR_IS_ALLOW_FORPARENT = 1108;
  static constexpr int ACTION_RETURN_STR_GET_SYSTEM_LANGUAGE = 1402;
  static constexpr int ACTION_RETURN_STR_IS_NOTCHSCREEN = 1501;
  static constexpr int ACTION_RETURN_STR_GET_NOTCH_WIDTH = 1502;

  /// The promotion client answers for IsAllowMoreGame.
  static inline std::function<bool()> IsAllowMoreGameDelegate;

  static std::string CallAction_RetStr(int actiontype, const std::string& param = "");
  // Only an answer equal to ACTION_RESULT_YES is true; every other text reads as false.
  static bool CallAction_RetBool(int actiontype);

  static bool IsAllowInfo() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_INFO); }
  static bool IsAllowLikeUs() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_LIKEUS); }
  static bool IsAllowContactUs() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_CONTACTUS); }
  static bool IsAllowRateUs() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_RATEUS); }
  static bool IsAllowReadBtn() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_READ_BTN); }
  static bool IsAllowForParent() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_FORPARENT); }
  // Calling an empty std::function throws, so the first test makes an unset delegate mean no.
  static bool IsAllowMoreGame() { return IsAllowMoreGameDelegate && IsAllowMoreGameDelegate(); }
  static bool IsNotchScreen() { return CallAction_RetBool(ACTION_RETURN_STR_IS_NOTCHSCREEN); }
  static int GetNotchWidth();

  /// Chinese or English: the store's choice, or else the nearer to the device's.
  static SystemLanguage GetLanguageByChannel();
};

}  // namespace appshell
