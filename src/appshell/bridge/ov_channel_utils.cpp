/*
 * Sends action codes to the current Android layer and turns its text answers into a flag, a width
 * or a language.
 */
#include "appshell/bridge/ov_channel_utils.h"

#include "appshell/bridge/android_layer.h"
#include "appshell/bridge/bridge_text.h"
#include "appshell/bridge/ov_native_action.h"

namespace appshell {

std::string OVChannelUtils::CallAction_RetStr(int actiontype, const std::string& param) {
  return AndroidLayer::Current().android_call_action_return_string(actiontype, param);
}

bool OVChannelUtils::CallAction_RetBool(int actiontype) {
  return CallAction_RetStr(actiontype) == OVNativeAction::ACTION_RESULT_YES;
}

int OVChannelUtils::GetNotchWidth() {
  // An answer that does not parse as a number counts as width 0.
  return BridgeText::ToInt(CallAction_RetStr(ACTION_RETURN_STR_GET_NOTCH_WIDTH)).value_or(0);
}

SystemLanguage OVChannelUtils::GetLanguageByChannel() {
  const std::string answer = CallAction_RetStr(ACTION_RETURN_STR_GET_SYSTEM_LANGUAGE);
  // Any answer but these two leaves the choice to the device, so "english" wins even on a
  // Chinese-speaking one.
  const bool isChinese = answer == "chinese" || (answer != "english" && Device::SpeaksChinese());
  return isChinese ? SystemLanguage::Chinese : SystemLanguage::English;
}

}  // namespace appshell
