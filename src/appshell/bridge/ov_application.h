#pragma once

#include <string>

#include "appshell/common.h"

namespace appshell {

/// The bridge's address in the scene: the platform finds its object by name and calls its actions.
class OVApplication : public Component {
 public:
  enum class MoreGameEvent { Show, Close, Selected };

  static constexpr const char* OBJECT_NAME = "_OVLibraryBridge_";

  static void Describe(Fields<OVApplication>& fields);

  /// The first receiver, which is kept across scene loads. Later ones destroy themselves.
  static Ref<OVApplication> AppInstance() { return s_instance; }

  Event<> onApplicationDidEnterBackground;
  Event<> onApplicationWillEnterForeground;
  Event<MoreGameEvent> onMoreGameEventCallback;

  void Native_Callback(const std::string& param);
  virtual void ApplicationDidEnterBackground() { onApplicationDidEnterBackground.Raise(); }
  virtual void ApplicationWillEnterForeground() { onApplicationWillEnterForeground.Raise(); }
  virtual void OnMoreGameEvent(MoreGameEvent event) { onMoreGameEventCallback.Raise(event); }

 protected:
  virtual void SuperOnAwake();
  virtual void SuperOnStart() { OnApplicationStart(); }
  virtual void OnApplicationStart() {}

 private:
  void Created() final;
  void Started() final { SuperOnStart(); }

  static inline Ref<OVApplication> s_instance;
};

}  // namespace appshell
