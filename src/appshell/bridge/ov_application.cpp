/*
 * Receives the native side's messages and hands them to OVNative unchanged. The first instance
 * adds the sound component and survives scene loads, so that messages keep a receiver for the
 * whole run.
 */
#include "appshell/bridge/ov_application.h"

#include "appshell/bridge/ov_native.h"
#include "appshell/sound/ov_sound_2d.h"

namespace appshell {

static_assert(Time::FRAMES_PER_SECOND == 60, "The app shell expects the engine's fixed frame rate to be 60");

void OVApplication::Describe(Fields<OVApplication>& fields) {
  fields.Action("Native_Callback", &OVApplication::Native_Callback);
  fields.Action("ApplicationDidEnterBackground", &OVApplication::ApplicationDidEnterBackground);
  fields.Action("ApplicationWillEnterForeground", &OVApplication::ApplicationWillEnterForeground);
}

void OVApplication::Native_Callback(const std::string& param) { OVNative::Instance().Native_Callback(param); }

void OVApplication::Created() {
  Owner().name = OBJECT_NAME;
  SuperOnAwake();
}

void OVApplication::SuperOnAwake() {
  if (s_instance) {
    Log::Error("OVLibrary: There can be only one instance for OVApplication. This gameObject would be destroyed");
    Owner().Destroy();
    // Leaves before the lines below, so a duplicate neither replaces the first instance nor adds a
    // second sound component.
    return;
  }
  s_instance = this;
  Owner().AddComponent<OVSound2D>();
  Owner().KeepAcrossLoads();
}

}  // namespace appshell
