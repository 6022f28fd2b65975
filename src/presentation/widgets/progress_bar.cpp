/*
 * Fills a bar by moving a mask between two x positions, and scrolls its stripes through a material
 * offset whose speed depends on the progress. Appear and Disappear play presets and hang their
 * callback on the preset's OnComplete for one use. Filling and scrolling run only between
 * BeginProgress and Disappear.
 */
#include "presentation/widgets/progress_bar.h"

#include "engine/render/renderer.h"
#include "presentation/tweens/tween_animator.h"

namespace presentation {

namespace {

constexpr int APPEAR_PRESET = 0;
constexpr int DISAPPEAR_PRESET = 1;
// In progress per second: from empty to full takes 2 seconds.
constexpr float FILL_SPEED = 0.5f;
constexpr float MAX_SCROLL_SPEED = 3;
constexpr float SCROLL_ACCELERATION = 2;
constexpr const char* OFFSET = "_OffsetX";

}  // namespace

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
  fields.Required("fillMask", &ProgressBar::m_fillMask);
  fields.Optional("maskLocalTargetX", &ProgressBar::m_maskLocalTargetX);
  fields.Optional("fillMesh", &ProgressBar::m_fillMesh);
  fields.Optional("fillMaterial", &ProgressBar::m_fillMaterial);
  fields.Optional("velCurve", &ProgressBar::m_velCurve);
}

void ProgressBar::Created() { Owner().SetLocalScale(0); }

// The mask's place at the start is the empty end of the bar, and m_maskLocalTargetX is the full
// end.
void ProgressBar::Started() { m_cachedLocalPosX = m_fillMask->LocalPosition().x; }

void ProgressBar::Appear(Callback onDone) {
  if (m_isVisible) return;
  CallAfter(APPEAR_PRESET, std::move(onDone));
  Presets().PerformTween(APPEAR_PRESET);
  m_isVisible = true;
}

void ProgressBar::BeginProgress() {
  Presets().PerformTween(APPEAR_PRESET);
  m_isStarted = true;
}

void ProgressBar::Disappear(Callback onDone) {
  if (!m_isVisible) return;
  CallAfter(DISAPPEAR_PRESET, std::move(onDone));
  // Without this, a request made while the bar is still appearing would be dropped, unless the
  // preset may interrupt.
  Presets().CancelTween();
  Presets().PerformTween(DISAPPEAR_PRESET);
  m_isVisible = m_isStarted = false;
}

void ProgressBar::Update() {
  if (!m_isStarted) return;
  m_currentProgress = MoveTowards(m_currentProgress, targetProgress, FILL_SPEED * Time::Delta());
  Vec3 maskPosition = m_fillMask->LocalPosition();
  // With the empty end at -2 and the full end at 0, a progress of 0.5 puts the mask at -1.
  maskPosition.x = Lerp(m_cachedLocalPosX, m_maskLocalTargetX, m_currentProgress);
  m_fillMask->SetLocalPosition(maskPosition);

  m_offsetX -= Time::Delta() * m_scrollSpeed;
  SetOffset(m_offsetX);
  const float targetSpeed = m_velCurve.Evaluate(m_currentProgress) * MAX_SCROLL_SPEED;
  // The speed eases towards the curve's value instead of jumping to it: where the curve gives 1,
  // going from rest to the full speed of 3 takes 1.5 seconds.
  m_scrollSpeed = MoveTowards(m_scrollSpeed, targetSpeed, SCROLL_ACCELERATION * Time::Delta());
}

TweenAnimator& ProgressBar::Presets() const { return *GetComponent<TweenAnimator>(); }

void ProgressBar::CallAfter(int preset, Callback onDone) {
  if (!onDone) return;
  Event<>& onComplete = Presets().Preset(preset).OnComplete;
  onComplete.Add(std::move(onDone));
  // Makes the callback serve once; left in place, it would run again on the next play of the
  // preset.
  onComplete.Add(this, &ProgressBar::ClearEvents);
}

void ProgressBar::ClearEvents() {
  // Empties both presets whichever one finished, including handlers that other code has added to
  // them.
  for (const int preset : {APPEAR_PRESET, DISAPPEAR_PRESET}) {
    Presets().Preset(preset).ClearBeginEvents();
    Presets().Preset(preset).ClearCompleteEvents();
  }
}

void ProgressBar::SetOffset(float offset) const {
  if (m_fillMesh && m_fillMesh->material) m_fillMesh->material.SetFloat(OFFSET, offset);
  if (m_fillMaterial) m_fillMaterial.SetFloat(OFFSET, offset);
}

}  // namespace presentation
