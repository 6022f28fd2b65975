/*
 * Binds the authored keys of a tween preset to the members of TweenData.
 */
#include "presentation/tweens/tween_data.h"

namespace presentation {

void TweenData::Describe(Fields<TweenData>& fields) {
  // Every key is optional, so a preset lists only what differs from the defaults in the struct:
  // one with just changeScale and duration keeps a scale of 1, no delay and the OutQuart ease. The
  // two events and initDuration have no key, since they are run-time state. A new authored member
  // needs a line here to be read.
  fields.Optional("animName", &TweenData::animName);
  fields.Optional("performBeginEvent", &TweenData::performBeginEvent);
  fields.Optional("performCompleteEvent", &TweenData::performCompleteEvent);
  fields.Optional("move", &TweenData::move);
  fields.Optional("rotate", &TweenData::rotate);
  fields.Optional("changeScale", &TweenData::changeScale);
  fields.Optional("changeColor", &TweenData::changeColor);
  fields.Optional("changeAlpha", &TweenData::changeAlpha);
  fields.Optional("performOnEnable", &TweenData::performOnEnable);
  fields.Optional("doNotWaitForComplete", &TweenData::doNotWaitForComplete);
  fields.Optional("position", &TweenData::position);
  fields.Optional("rotation", &TweenData::rotation);
  fields.Optional("scale", &TweenData::scale);
  fields.Optional("color", &TweenData::color);
  fields.Optional("alpha", &TweenData::alpha);
  fields.Optional("duration", &TweenData::duration);
  fields.Optional("delay", &TweenData::delay);
  fields.Optional("loopCount", &TweenData::loopCount);
  fields.Optional("eventTriggerThresholdPercentage", &TweenData::eventTriggerThresholdPercentage);
  fields.Optional("easeType", &TweenData::easeType);
}

}  // namespace presentation
