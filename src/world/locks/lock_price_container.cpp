/*
 * Writes a price on a tag and shows or hides it with its object's tweens. A tag that is not always
 * visible starts at scale 0, and colliders entering and leaving its trigger show and hide it.
 */
#include "world/locks/lock_price_container.h"

#include "engine/render/world_text.h"
#include "presentation/tweens/tween_animator.h"

namespace world {
namespace {

using presentation::TweenAnimator;

constexpr int SHOW_PRESET = 0;
constexpr int HIDE_PRESET = 1;

}  // namespace

void LockPriceContainer::Describe(Fields<LockPriceContainer>& fields) {
  fields.Optional("priceText", &LockPriceContainer::m_priceText);
  fields.Optional("alwaysVisible", &LockPriceContainer::m_alwaysVisible);
}

void LockPriceContainer::Created() {
  if (!m_alwaysVisible) Owner().SetLocalScale(0);
}

void LockPriceContainer::SetPrice(float targetPrice) {
  // Looked up on first use, so a price can be set before this component's own Created has run.
  if (!m_priceText) m_priceText = GetComponentInChildren<WorldText>();
  m_priceText->text = fmt::format("{}", targetPrice);
}

void LockPriceContainer::ShowPriceTag() const {
  if (const auto animator = GetComponent<TweenAnimator>()) animator->PerformTween(SHOW_PRESET);
}

void LockPriceContainer::TryHidePriceTag() const {
  if (!m_alwaysVisible && GetComponent<TweenAnimator>()) HidePriceTag();
}

void LockPriceContainer::HidePriceTag(Callback callback) const {
  // An animator is required here. TryHidePriceTag checks for one first, and direct callers must be
  // sure of it themselves.
  TweenAnimator& animator = *GetComponent<TweenAnimator>();
  if (callback) animator.Preset(HIDE_PRESET).SetOnCompleteEvent(std::move(callback));
  animator.PerformTween(HIDE_PRESET);
}

void LockPriceContainer::TriggerEntered(Collider&) {
  if (!m_alwaysVisible) ShowPriceTag();
}

}  // namespace world
