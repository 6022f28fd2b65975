/*
 * Hands out an object's listener and sees to it that a checker exists to feed it: the remembered
 * one, else one found in the scene, else a new one.
 */
#include "baselib/ui/collider_event_trigger_listener.h"

#include "baselib/ui/collider_event_checker.h"
#include "engine/scene/scenes.h"

namespace baselib {

ColliderEventTriggerListener& ColliderEventTriggerListener::Get(Object& go) {
  if (!mChecker) mChecker = Scenes::FindComponent<ColliderEventChecker>();
  if (!mChecker) mChecker = Object::Create("Checker").AddComponent<ColliderEventChecker>();
  return go.GetOrAddComponent<ColliderEventTriggerListener>();
}

}  // namespace baselib
