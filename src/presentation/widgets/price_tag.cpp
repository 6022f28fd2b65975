/*
 * Runs a price label whose body is scaled by authored presets, while its number and diamond are
 * scaled from code. Creation hides everything and hooks the number and diamond onto the custom
 * complete events of the two presets. Each late update puts the tag back at its resting place and
 * slides it from there clear of the screen's edges. One flag holds back input and sliding once the
 * tag has been told to go, and another makes it ignore later requests to appear or disappear.
 */
#include "presentation/widgets/price_tag.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "engine/tween/tween.h"
#include "presentation/tweens/tween_animator.h"
#include "presentation/widgets/uncut_sign.h"

namespace presentation {

namespace {

constexpr int APPEAR_PRESET = 0;
constexpr int DISAPPEAR_PRESET = 1;
constexpr const char* GREYNESS = "_EffectAmount";
/// How far into the tag's appearing its number and diamond follow.
constexpr float INTERNALS_THRESHOLD = 0.15f;
constexpr float INTERNALS_TIME = 0.2f;
constexpr float DIAMOND_DELAY = 0.05f;

}  // namespace

void PriceTag::Describe(Fields<PriceTag>& fields) {
  fields.Required("tagAnimator", &PriceTag::m_tagAnimator);
  fields.Required("textObject", &PriceTag::m_textObject);
  fields.Required("diamondSpriteObject", &PriceTag::m_diamondSpriteObject);
  fields.Optional("sufficientColor", &PriceTag::m_sufficientColor);
  fields.Optional("insufficientColor", &PriceTag::m_insufficientColor);
}

void PriceTag::Created() {
  // Both scales must be read before HideInternals sets them to 0, because ShowInternals grows the
  // number and diamond back to exactly these values.
  m_textInitScale = m_textObject->Owner().LocalScale();
  m_diamondInitScale = m_diamondSpriteObject->Owner().LocalScale();
  m_initLocalPos = Owner().LocalPosition();
  Owner().SetLocalScale(0);
  HideInternals();
  m_diamondSpriteObject->OwnMaterial().SetFloat(GREYNESS, 1);

  TweenData& appear = m_tagAnimator->Preset(APPEAR_PRESET);
  appear.performCompleteEvent = true;
  // Puts the complete event at 15% of the appearing instead of its end, so the number and diamond
  // pop in while the tag is still growing. This overrides what the scene's author set.
  appear.eventTriggerThresholdPercentage = INTERNALS_THRESHOLD;
  m_tagAnimator->AddCustomCompleteEvent(APPEAR_PRESET, this, &PriceTag::ShowInternals);
  m_tagAnimator->Preset(DISAPPEAR_PRESET).performCompleteEvent = true;
  // Comes after the event of preset 0, because an index may be at most one past the last that has
  // an event.
  m_tagAnimator->AddCustomCompleteEvent(DISAPPEAR_PRESET, this, &PriceTag::HideInternals);
  m_tagAnimator->AddCustomCompleteEvent(DISAPPEAR_PRESET, this, &PriceTag::ResetToInitPos);
}

void PriceTag::LateUpdate() { KeepUncut(); }

void PriceTag::KeepUncut() {
  // Starts each frame from the resting place, so that slides do not add up and the tag returns
  // once the view no longer cuts it. It also makes Owner().Position() below the point that the tag
  // really hangs over.
  ResetToInitPos();
  const Ref<Camera> camera = Camera::Main();
  // The text's parent carries the sprite whose bounds stand for the whole tag.
  const Ref<Object> face = m_textObject->Owner().Parent();
  const Ref<Sprite> picture = face ? face->GetComponent<Sprite>() : nullptr;
  if (!camera || !picture || m_isDisappeared) return;
  SlideUncut(*camera, *picture, Owner().Position(), Owner());
}

void PriceTag::SetPrice(int value) { m_textObject->text = std::to_string(value); }

void PriceTag::SetPriceColor(bool sufficient) {
  m_textObject->color = sufficient ? m_sufficientColor : m_insufficientColor;
  m_diamondSpriteObject->OwnMaterial().SetFloat(GREYNESS, sufficient ? 0 : 1);
}

void PriceTag::Appear() {
  if (m_isLocked) return;
  m_isDisappeared = false;
  m_tagAnimator->PerformTween(APPEAR_PRESET);
}

void PriceTag::Disappear() {
  if (m_isLocked) return;
  m_isDisappeared = true;
  m_tagAnimator->PerformTween(DISAPPEAR_PRESET);
}

void PriceTag::DisappearForever() {
  // Must come before the lock, which would make Disappear return at once.
  Disappear();
  m_isLocked = true;
}

void PriceTag::Pressed(const Pointer&) {
  // Turns false as soon as Disappear is asked for, so a tag that is still shrinking no longer
  // takes presses.
  if (!m_isDisappeared) OnPricePress.Raise();
}

void PriceTag::Clicked(const Pointer&) {
  if (!m_isDisappeared) OnPriceClick.Raise();
}

void PriceTag::ShowInternals() {
  // The number takes 0.2 s and the diamond starts 0.05 s later, so both are full size after 0.25
  // s.
  Tween::Scale(m_textObject, m_textInitScale, INTERNALS_TIME).Ease(Ease::OutBack);
  Tween::Scale(m_diamondSpriteObject, m_diamondInitScale, INTERNALS_TIME).Ease(Ease::OutBack).Delay(DIAMOND_DELAY);
}

void PriceTag::HideInternals() {
  m_textObject->Owner().SetLocalScale(0);
  m_diamondSpriteObject->Owner().SetLocalScale(0);
}

}  // namespace presentation
