#pragma once

#include <string>

#include "engine/base/easing.h"
#include "presentation/common.h"

namespace presentation {

/// One preset of a TweenAnimator: what changes, to what, and how.
///
///     {changeScale: true, scale: 1, duration: 0.4, easeType: OutBack, performOnEnable: true}
struct TweenData {
  static void Describe(Fields<TweenData>& fields);

  void StartOnBeginActions() const { OnBegin.Raise(); }
  void StartOnCompleteActions() const { OnComplete.Raise(); }
  /// Replaces every handler by this one.
  template <class... Handler>
  void SetOnCompleteEvent(Handler... handler) {
    OnComplete.Clear();
    OnComplete.Add(handler...);
  }
  void ClearBeginEvents() { OnBegin.Clear(); }
  void ClearCompleteEvents() { OnComplete.Clear(); }
  /// Plays it that many times as fast as authored; 0 changes nothing.
  void SetDurationModifier(float modifier) {
    if (modifier != 0) duration = initDuration / modifier;
  }

  /// For the scene's author.
  std::string animName;
  bool performBeginEvent = false;
  bool performCompleteEvent = false;
  bool move = false;
  bool rotate = false;
  bool changeScale = false;
  bool changeColor = false;
  bool changeAlpha = false;
  bool performOnEnable = false;
  /// Cuts short whatever tweens the object. Without it, a request during a tween is dropped.
  bool doNotWaitForComplete = false;

  /// Anchored for UI, else local.
  Vec3 position{0};
  Vec3 rotation{0};
  Vec3 scale{1};
  Color color;
  float alpha = 0;

  float duration = 1;
  float delay = 0;
  int loopCount = 1;
  /// The share of their times after which the custom events are raised.
  float eventTriggerThresholdPercentage = 1;
  Ease easeType = Ease::OutQuart;

  /// On every play. OnComplete comes `duration` later whatever happens in between, even if the object is gone by then.
  Event<> OnBegin;
  Event<> OnComplete;
  float initDuration = 0;
};

}  // namespace presentation
