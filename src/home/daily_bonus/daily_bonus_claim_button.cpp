/*
 * Drives one day's button through growing in, being pressed and shrinking away. Initialize sets
 * the day's state and must run before Started, whose SetupThumbnail picks the animation and the
 * visible parts from it. AnimateAppearing grows the button from its left edge, then centres the
 * pivot and lets presses animate. A click ends the availability and raises OnClickConfirmed,
 * leaving it to the listener to decide what is claimed.
 */
#include "home/daily_bonus/daily_bonus_claim_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "presentation/effects/god_rays.h"
#include "presentation/rigs/skeleton_graphics_custom.h"
#include "presentation/tweens/tween_animator.h"

namespace home {

namespace {

constexpr Vec2 PIVOT_DEFAULT{0.5f, 0.5f};
constexpr Vec2 PIVOT_APPEARING{0, 0.5f};
constexpr int PRESSED_INDEX = 0;
constexpr int RELEASED_INDEX = 1;
constexpr float BUTTONS_APPEAR_ANIMATION_DURATION = 0.5f;
constexpr float BUTTONS_DISAPPEAR_ANIMATION_DURATION = 0.25f;

}  // namespace

void DailyBonusClaimButton::Describe(Fields<DailyBonusClaimButton>& fields) {
  fields.Required("textComponent", &DailyBonusClaimButton::m_textComponent);
  fields.Required("godRaysAnimator", &DailyBonusClaimButton::m_godRaysAnimator);
  fields.Required("eggThumbNail", &DailyBonusClaimButton::m_eggThumbNail);
  fields.Required("wuffetThumbnail", &DailyBonusClaimButton::m_wuffetThumbnail);
  fields.Optional("wuffetRenderers", &DailyBonusClaimButton::m_wuffetRenderers);
  fields.Optional("dueRenderers", &DailyBonusClaimButton::m_dueRenderers);
  fields.Optional("rewardSkinName", &DailyBonusClaimButton::m_rewardSkinName);
  fields.Optional("claimedFont", &DailyBonusClaimButton::m_claimedFont);
  fields.Optional("availableFont", &DailyBonusClaimButton::m_availableFont);
  fields.Optional("unavailableFont", &DailyBonusClaimButton::m_unavailableFont);
  fields.Optional("claimedAnim", &DailyBonusClaimButton::m_claimedAnim);
  fields.Optional("availableAnim", &DailyBonusClaimButton::m_availableAnim);
  fields.Optional("unavailableAnim", &DailyBonusClaimButton::m_unavailableAnim);
}

void DailyBonusClaimButton::Initialize(bool isEnabled, bool alreadyClaimed) {
  // With day 2 due, the panel passes days 0 and 1 as claimed, day 2 as enabled, and days 3 to 6 as
  // neither.
  m_isAvailable = isEnabled;
  m_isClaimed = alreadyClaimed;
  m_tweenAnimator = GetComponent<presentation::TweenAnimator>();
  // Comes before the scale goes to zero, because SetPivot multiplies its shift by the scale: at
  // zero there would be no shift, and the old pivot point would become the left edge.
  SetPivot(PIVOT_APPEARING);
  Owner().SetLocalScale(0);
}

// The enumerator's name doubles as the skin's name, so renaming one means renaming the skin in the
// rigs too.
std::string DailyBonusClaimButton::RewardSkin() const { return std::string(EnumName(m_rewardSkinName)); }

void DailyBonusClaimButton::SetupThumbnail() {
  m_eggThumbNail->ShowSkin(RewardSkin());
  m_eggThumbNail->Tracks().Play(0, ByState(m_claimedAnim, m_availableAnim, m_unavailableAnim), true);
  for (const Ref<Object>& part : m_wuffetRenderers) part->SetActive(m_isClaimed);
  for (const Ref<Object>& part : m_dueRenderers) part->SetActive(m_isAvailable);
  if (m_isClaimed) m_wuffetThumbnail->ShowSkin(RewardSkin());
}

void DailyBonusClaimButton::SetupFont() {
  m_textComponent->font = ByState(m_claimedFont, m_availableFont, m_unavailableFont);
}

void DailyBonusClaimButton::SetPivot(Vec2 pivot) {
  UiRect& rect = *GetComponent<UiRect>();
  // Going from the left edge to the centre at scale 1 and width 100 gives (0 - 0.5) * 100 = -50,
  // so the position moves 50 to the right along with the pivot.
  const Vec2 shift = (rect.Pivot() - pivot) * rect.Size() * Vec2(Owner().LocalScale());
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(rect.AnchoredPosition() - shift);
}

void DailyBonusClaimButton::AnimateAppearing() {
  Tween::Scale(this, 1, BUTTONS_APPEAR_ANIMATION_DURATION).Ease(Ease::OutSine).Then(this, [this] {
    m_hasFinishedAppearing = true;
    SetPivot(PIVOT_DEFAULT);
    // A click while the button was still growing has cleared the flag, and then the rays stay
    // away.
    if (m_isAvailable) m_godRaysAnimator->PerformTween(presentation::RAYS_APPEAR_INDEX);
  });
}

void DailyBonusClaimButton::AnimateDisappearing() {
  // The growing may still be under way, and two tweens would work on the same scale.
  Tween::Cancel(this);
  SetPivot(PIVOT_APPEARING);
  Tween::Scale(this, 0, BUTTONS_DISAPPEAR_ANIMATION_DURATION).Ease(Ease::OutSine);
}

void DailyBonusClaimButton::Update() {
  if (m_isAvailable) presentation::TurnGodRays(m_godRaysAnimator->Owner());
}

void DailyBonusClaimButton::Pressed(const Pointer&) {
  if (m_hasFinishedAppearing) m_tweenAnimator->PerformTween(PRESSED_INDEX);
}

void DailyBonusClaimButton::Released(const Pointer&) {
  if (m_hasFinishedAppearing) m_tweenAnimator->PerformTween(RELEASED_INDEX);
}

void DailyBonusClaimButton::Clicked(const Pointer&) {
  // Cleared before the event, so a listener that asks IsAvailable() already gets false; Update
  // also stops turning the rays.
  m_isAvailable = false;
  m_godRaysAnimator->PerformTween(presentation::RAYS_DISAPPEAR_INDEX);
  OnClickConfirmed.Raise();
}

}  // namespace home
