/*
 * Grows and shrinks the bubble by easing its scale towards a target, frame by frame.
 * ChangeTargetScale picks the target and restarts the clock, and Update does the moving; showing,
 * hiding and popping all go through that pair. A tap also takes a movement hold that lasts until
 * the finger lifts.
 */
#include "world/quests/speech_bubble.h"

#include "engine/render/sprite.h"

namespace world {
namespace {

constexpr float CURVE_MOVE_TIME = 0.4f;
/// A bubble popped by a tap grows again this long after, while its news still holds.
constexpr float REGROW_DELAY = 3;

}  // namespace

void SpeechBubble::Describe(Fields<SpeechBubble>& fields) {
  fields.Optional("bubbleScaleCurve", &SpeechBubble::m_bubbleScaleCurve);
  fields.Optional("tapBubbleSound", &SpeechBubble::m_tapBubbleSound);
  fields.Required("bubbleThumbnailSprite", &SpeechBubble::m_bubbleThumbnailSprite);
  fields.Required("attentionSprite", &SpeechBubble::m_attentionSprite);
  fields.Action("IndicateQuestTarget", &SpeechBubble::IndicateQuestTarget);
}

void SpeechBubble::Created() {
  // Read before Started begins shrinking the bubble, since this is the size it later grows back
  // to.
  m_initScale = Owner().LocalScale();
  m_as = Owner().GetOrAddComponent<SoundSource>();
}

void SpeechBubble::Update() {
  m_sincePopped += Time::Delta();
  if (m_currentState != BubbleState::Scaling) return;
  m_currentCurveTime += Time::Delta();
  if (m_currentCurveTime < CURVE_MOVE_TIME) {
    const float share = m_bubbleScaleCurve.Evaluate(m_currentCurveTime / CURVE_MOVE_TIME);
    // Starts from the current scale, so each frame covers a share of what is still left; the exact
    // target is set once the time is up.
    Owner().SetLocalScale(LerpUnclamped(Owner().LocalScale(), m_targetScale, share));
    return;
  }
  m_currentCurveTime = 0;
  Owner().SetLocalScale(m_targetScale);
  m_currentState = BubbleState::Idle;
}

void SpeechBubble::ChangeTargetScale(bool isDisappearing) {
  m_targetScale = isDisappearing ? Vec3(0) : m_initScale;
  m_isShowingInfo = !isDisappearing;
  m_currentCurveTime = 0;
  m_currentState = BubbleState::Scaling;
}

void SpeechBubble::Hide() {
  // Tests the target, not the current scale, so a bubble already shrinking does not start over.
  if (m_targetScale != Vec3(0)) ChangeTargetScale(true);
}

void SpeechBubble::IndicateNewQuest() {
  // A different picture shows at once. The same one, tapped away 2 seconds ago, stays down until 3
  // have passed.
  const bool isNews = m_bubbleThumbnailSprite->picture != m_attentionSprite;
  if (isNews || (!m_isShowingInfo && m_sincePopped >= REGROW_DELAY)) IndicateQuestTarget(m_attentionSprite);
}

void SpeechBubble::IndicateQuestTarget(Picture picture) {
  m_bubbleThumbnailSprite->picture = std::move(picture);
  ChangeTargetScale(false);
}

void SpeechBubble::PlaySound(SoundClip clip) {
  if (m_as && clip) m_as->PlayOver(clip);
}

void SpeechBubble::Pressed(const Pointer&) {
  if (!m_isShowingInfo) return;
  PlaySound(m_tapBubbleSound);
  m_hold.Take();
  m_sincePopped = 0;
  Hide();
}

void SpeechBubble::Released(const Pointer&) { m_hold.Release(); }

}  // namespace world
