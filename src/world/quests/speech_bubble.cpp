#include "world/quests/speech_bubble.h"

#include "engine/render/sprite.h"
#include "world/character/character.h"

namespace world {
namespace {

constexpr float CURVE_MOVE_TIME = 0.4f;

}  // namespace

void SpeechBubble::Describe(Fields<SpeechBubble>& fields) {
  fields.Optional("bubbleScaleCurve", &SpeechBubble::m_bubbleScaleCurve);
  fields.Optional("tapBubbleSound", &SpeechBubble::m_tapBubbleSound);
  fields.Required("bubbleThumbnailSprite", &SpeechBubble::m_bubbleThumbnailSprite);
  fields.Required("attentionSprite", &SpeechBubble::m_attentionSprite);
  fields.Action("IndicateQuestTarget", &SpeechBubble::IndicateQuestTarget);
}

void SpeechBubble::Created() {
  m_initScale = Owner().LocalScale();
  m_as = Owner().GetOrAddComponent<SoundSource>();
}

void SpeechBubble::Update() {
  if (m_currentState != BubbleState::Scaling) return;
  m_currentCurveTime += Time::Delta();
  if (m_currentCurveTime < CURVE_MOVE_TIME) {
    const float share = m_bubbleScaleCurve.Evaluate(m_currentCurveTime / CURVE_MOVE_TIME);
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
  if (m_targetScale != Vec3(0)) ChangeTargetScale(true);
}

void SpeechBubble::IndicateNewQuest() {
  if (m_bubbleThumbnailSprite->picture != m_attentionSprite) IndicateQuestTarget(m_attentionSprite);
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
  // A lock that something else holds is not the bubble's to release.
  m_holdsCharacter = !Character::Instance()->IsInputLocked();
  Character::Instance()->LockMovement();
  Hide();
}

void SpeechBubble::Released(const Pointer&) {
  if (std::exchange(m_holdsCharacter, false)) Character::Instance()->UnlockMovement();
}

}  // namespace world
