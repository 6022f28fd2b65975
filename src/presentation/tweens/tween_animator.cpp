/*
 * Moves an object from its present state to the one that a preset describes, with one tween for
 * each property that differs. PerformTween picks the preset by index, starts the tweens and sets
 * off two kinds of notice: the preset's own actions, and the animator's custom events, which are
 * timed by routines that CancelTween stops. CollectCurrentData and ApplyCurrentData copy the state
 * between object and preset without any tween.
 */
#include "presentation/tweens/tween_animator.h"

#include "core/foundation/yielder.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace presentation {
namespace {

/// Alphas nearer than this count as equal.
constexpr float TOLERANCE = 0.001f;

bool Differ(float alpha, float other) { return std::abs(alpha - other) > TOLERANCE; }

// Holds the preset by shared pointer, because it is started detached and may outlive the animator.
Routine CompleteLater(std::shared_ptr<TweenData> preset) {
  co_await core::Yielder::Wait(preset->duration);
  preset->StartOnCompleteActions();
}

}  // namespace

/// What presets work on; any of them may be absent.
struct TweenAnimator::Parts {
  // A UI object's position is its anchored one with z at 0; for others it is the local position.
  explicit Parts(const Object& object)
      : rectTransform(object.GetComponent<UiRect>()),
        spriteRenderer(object.GetComponent<Sprite>()),
        image(object.GetComponent<Image>()),
        canvasGroup(object.GetComponent<CanvasGroup>()),
        position(rectTransform ? Vec3(rectTransform->AnchoredPosition(), 0) : object.LocalPosition()) {}

  // The order of these members matters. The position is worked out from rectTransform, which must
  // therefore be initialized before it, and the callers unpack the members in this order.
  Ref<UiRect> rectTransform;
  Ref<Sprite> spriteRenderer;
  Ref<Image> image;
  Ref<CanvasGroup> canvasGroup;
  Vec3 position;
};

void TweenAnimator::Describe(Fields<TweenAnimator>& fields) {
  fields.Required("data", &TweenAnimator::m_data);
  fields.Optional("customBeginEvents", &TweenAnimator::m_customBeginEvents);
  fields.Optional("customCompleteEvents", &TweenAnimator::m_customCompleteEvents);
  fields.Action("PerformTween", &TweenAnimator::PerformTween);
  fields.Action("CancelTween", &TweenAnimator::CancelTween);
}

void TweenAnimator::Enabled() {
  for (int index = 0; index < PresetCount(); ++index) {
    Preset(index).initDuration = Preset(index).duration;
    // Presets start in index order. While an earlier one is tweening, a later one is dropped,
    // unless its doNotWaitForComplete makes it cancel the earlier one and take over.
    if (Preset(index).performOnEnable) PerformTween(index);
  }
}

void TweenAnimator::PerformTween(int index) {
  if (!Owner().IsActive() || index < 0 || index >= PresetCount()) return;
  const std::shared_ptr<TweenData> preset = m_data[index];
  // Must come before the check below: cancelling clears the way for this preset, while without it
  // a call during a tween does nothing.
  if (preset->doNotWaitForComplete) CancelTween();
  if (IsObjectTweening()) return;

  const std::vector<Tween> tweens = StartTweens(*preset);
  for (const Tween& tween : tweens) tween.Ease(preset->easeType).Delay(preset->delay).Loops(preset->loopCount);
  // When the object already matches the preset there are no tweens and no custom events, but the
  // preset's begin and complete actions below still run.
  if (!tweens.empty() && m_customBeginEvents) StartEventWaits(*preset, index);
  m_currentTween = index;
  preset->StartOnBeginActions();
  Routine::StartDetached(CompleteLater(preset));
}

// Starts a tween only for a property that the preset changes and that is not at its target yet.
// Easing, delay and loops are left to the caller, which sets them alike on all the tweens
// returned.
std::vector<Tween> TweenAnimator::StartTweens(const TweenData& preset) {
  Object& object = Owner();
  const auto [rect, sprite, image, group, position] = Parts(object);
  const float time = preset.duration;
  std::vector<Tween> tweens;

  if (preset.move && !NearlyEqual(position, preset.position)) {
    tweens.push_back(rect ? Tween::MoveAnchored(object, preset.position, time)
                          : Tween::MoveLocal(object, preset.position, time));
    // The anchored move covers only x and y, so z needs a tween of its own.
    if (rect) tweens.push_back(Tween::MoveLocalZ(object, preset.position.z, time));
  }
  if (preset.rotate && !NearlyEqual(object.LocalEuler(), preset.rotation)) {
    tweens.push_back(Tween::Rotate(object, preset.rotation, time));
  }
  if (preset.changeScale && !NearlyEqual(object.LocalScale(), preset.scale)) {
    tweens.push_back(Tween::Scale(object, preset.scale, time));
  }
  // The image goes first. A sprite is tinted only when there is no image, or when the image has
  // the colour already.
  if (preset.changeColor && image && image->color != preset.color) {
    tweens.push_back(Tween::Tint(image, preset.color, time));
  } else if (preset.changeColor && sprite && sprite->color != preset.color) {
    tweens.push_back(Tween::Tint(sprite, preset.color, time));
  }
  if (!preset.changeAlpha) return tweens;

  // The group fades independently of the image or sprite, so two fades can run together.
  if (group && Differ(group->alpha, preset.alpha)) tweens.push_back(Tween::Fade(group, preset.alpha, time));
  if (image && Differ(image->color.a, preset.alpha)) {
    tweens.push_back(Tween::Fade(image, preset.alpha, time));
  } else if (sprite && Differ(sprite->color.a, preset.alpha)) {
    tweens.push_back(Tween::Fade(sprite, preset.alpha, time));
  }
  return tweens;
}

void TweenAnimator::StartEventWaits(const TweenData& preset, int index) {
  // Scales how long the events wait. With a delay of 2 s, a duration of 1 s and a share of 0.5,
  // the begin event comes after 1 s and the complete event after 1.5 s.
  const float share = preset.eventTriggerThresholdPercentage;
  if (preset.performBeginEvent && index < std::ssize(*m_customBeginEvents)) {
    m_beginEventWait = StartRoutine(RaiseAfter(preset.delay * share, &*m_customBeginEvents, index));
  }
  if (preset.performCompleteEvent) {
    m_completeEventWait =
        StartRoutine(RaiseAfter((preset.duration + preset.delay) * share, &m_customCompleteEvents, index));
  }
}

// Counts frame time itself, so that a pause of the tweens holds the event back as well. With 0
// seconds it raises the event without waiting for a frame.
Routine TweenAnimator::RaiseAfter(float seconds, const Events* events, int index) {
  for (float elapsed = 0; elapsed < seconds - Time::TOLERANCE;) {
    if (!Tween::IsPaused(this)) elapsed += Time::Delta();
    co_await NextFrame();
  }
  // Checked only now, so an event added during the wait is still raised, and an index without one
  // is passed over.
  if (index < std::ssize(*events)) (*events)[index].Raise();
}

Event<>& TweenAnimator::EventAt(Events& events, int index) {
  // Grows the list by one at most: with two events, index 2 adds a third, while index 3 throws.
  if (index == std::ssize(events)) events.emplace_back();
  return events.at(index);
}

void TweenAnimator::CancelTween() {
  Tween::Cancel(this);
  // Without these stops the custom events would still be raised for a tween that was cancelled.
  m_beginEventWait.Stop();
  m_completeEventWait.Stop();
}

bool TweenAnimator::IsObjectTweening() const { return Tween::IsTweening(Owner()); }

void TweenAnimator::PauseAnimations() { Tween::Pause(this); }

void TweenAnimator::UnpauseAnimations() { Tween::Resume(this); }

// Writes the object's state into the stored preset and returns a copy of it. With no presets at
// all it fills a fresh one, and the index is not used.
TweenData TweenAnimator::CollectCurrentData(int index) {
  const auto [rect, sprite, image, group, position] = Parts(Owner());
  TweenData fresh;
  TweenData& preset = m_data.empty() ? fresh : Preset(index);
  preset.position = position;
  preset.rotation = Owner().LocalEuler();
  preset.scale = Owner().LocalScale();
  if (sprite) preset.color = sprite->color;
  if (image) preset.alpha = image->color.a;
  // Read after the image, so the group's alpha wins when the object has both.
  if (group) preset.alpha = group->alpha;
  return preset;
}

void TweenAnimator::ApplyCurrentData(int index) {
  const auto [rect, sprite, image, group, position] = Parts(Owner());
  const TweenData& preset = Preset(index);
  if (preset.move && rect) rect->SetAnchoredPosition(preset.position);
  if (preset.move && !rect) Owner().SetLocalPosition(preset.position);
  if (preset.changeScale) Owner().SetLocalScale(preset.scale);
  if (preset.rotate) Owner().SetLocalEuler(preset.rotation);
  // A null stands for a component that the object lacks, and the loop skips it.
  for (Color* color : {sprite ? &sprite->color : nullptr, image ? &image->color : nullptr}) {
    if (color && preset.changeColor) *color = preset.color;
    // Must follow the colour, which brings an alpha of its own: a colour with alpha 1 and a preset
    // alpha of 0.5 end at 0.5.
    if (color && preset.changeAlpha) color->a = preset.alpha;
  }
  if (preset.changeAlpha && group) group->alpha = preset.alpha;
}

}  // namespace presentation
