/*
 * Delivers calls to the object named OBJECT_NAME through SendMessage. The Post methods queue
 * theirs on Loop, while TellBackground calls straight away. The receiver is looked up on delivery,
 * so one created after posting can still get the call.
 */
#include "platform/receiver.h"

#include "appshell/bridge/ov_application.h"
#include "appshell/bridge/ov_native.h"
#include "engine/base/loop.h"
#include "platform/common.h"

namespace platform {

namespace {

void Call(std::string_view method, const Node& argument = {}) {
  if (const Ref<Object> receiver = Object::Find(appshell::OVApplication::OBJECT_NAME)) {
    receiver->SendMessage(method, argument);
  }
}

}  // namespace

void Receiver::PostMessage(int action, int tag, const std::string& value) {
  // The action goes last: tag 7, value "ok" and action 12 become 7, ok, 12 with the separator
  // between them.
  const Node message(fmt::format("{1}{0}{2}{0}{3}", appshell::OVNative::ACTION_MESSAGE_SEPARATOR, tag, value, action));
  Loop::Post([message] { Call("Native_Callback", message); });
}

void Receiver::PostBackground(bool isInBackground) {
  Loop::Post([isInBackground] { TellBackground(isInBackground); });
}

void Receiver::TellBackground(bool isInBackground) {
  Call(isInBackground ? "ApplicationDidEnterBackground" : "ApplicationWillEnterForeground");
}

}  // namespace platform
