/*
 * Runs one entry of a wardrobe list from its first appearance to the moment it is put on. Taps and
 * sideways drags both end in TryUnlock, which asks for a rewarded video or goes on to ApplySkin;
 * that raises OnSelect and then runs the tab's callback. The two locks are separate flags: a boxed
 * entry stays inactive and at scale zero, while an ad-locked one is shown under a cover. TryUnlock
 * and OnAdLockResponse also look at the controller's open state, so neither puts anything on once
 * the wardrobe is closing.
 */
#include "minigames/wardrobe/dress_up_base_item.h"

#include <cmath>

#include "appshell/ads/ad_utils.h"
#include "core/foundation/config.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "minigames/wardrobe/dress_up_ad_lock.h"
#include "minigames/wardrobe/dress_up_controller.h"
#include "minigames/wardrobe/dress_up_items_container.h"
#include "presentation/hud/ui.h"
#include "presentation/tweens/tween_animator.h"
#include "presentation/widgets/ui_notification.h"

namespace minigames {
namespace {

using appshell::AdUtils;

constexpr float SHOW_TIME = 0.4f;
constexpr int PRESS_PRESET = 0;
constexpr int RELEASE_PRESET = 1;

}  // namespace

void DressUpBaseItem::Describe(Fields<DressUpBaseItem>& fields) {
  fields.Optional("backgroundImage", &DressUpBaseItem::m_backgroundImage);
  fields.Optional("uiNotiPrefab", &DressUpBaseItem::m_uiNotiPrefab);
  fields.Optional("isLockedByAd", &DressUpBaseItem::m_isLockedByAd);
  fields.Optional("isLockedByBox", &DressUpBaseItem::m_isLockedByBox);
}

// The entry stays at scale zero until ShowItem grows it. The thumbnail image is taken from the
// first child, so the order of the children matters.
void DressUpBaseItem::Created() {
  Owner().SetLocalScale(0);
  if (Owner().ChildCount() > 0) m_thumbnailImage = Owner().Child(0).GetComponent<Image>();
  m_btnAnimator = GetComponent<presentation::TweenAnimator>();
}

void DressUpBaseItem::Disabled() {
  // A tween still running would go on growing the entry after the reset; with it cancelled, the
  // next ShowItem starts from zero.
  Tween::Cancel(&Owner());
  Owner().SetLocalScale(0);
}

void DressUpBaseItem::Destroyed() {
  OnSelect.Clear();
  OnItemDrag.Clear();
  OnItemBeginDrag.Clear();
  OnItemEndDrag.Clear();
  OnItemScroll.Clear();
}

void DressUpBaseItem::ShowThumbnail(const Picture& thumbnail) {
  if (!m_thumbnailImage) {
    Log::Error("Thumbnail image component was not assigned to: {}", Owner().name);
    return;
  }
  m_thumbnailImage->picture = thumbnail;
}

void DressUpBaseItem::SetInitialData(ClothingCategory categoryIndex, int slotIndex, ClothingCategory removeCategory,
                                     float dragThreshold, Callback onItemCategorySetCallback) {
  m_categoryIndex = categoryIndex;
  m_indexInSlot = slotIndex;
  m_removalCategoryIndex = removeCategory;
  m_currentSwipeThreshold = dragThreshold;
  m_categorySetAction = std::move(onItemCategorySetCallback);
}

void DressUpBaseItem::SetContainer(DressUpItemsContainer& container) { m_container = &container; }

void DressUpBaseItem::EnableItem() { Owner().SetActive(!m_isLockedByBox); }

void DressUpBaseItem::ShowItem() {
  if (m_isLockedByBox) return;
  Tween::Scale(&Owner(), 1, SHOW_TIME).Ease(Ease::OutCubic);
}

void DressUpBaseItem::ApplySkin() {
  Select();
  if (m_categorySetAction) m_categorySetAction();
}

void DressUpBaseItem::ApplyItem() {
  m_isLockedByAd = false;
  ApplySkin();
}

void DressUpBaseItem::ShowActive() {
  const Picture sprite = DressUpController::ActiveBackground();
  if (sprite && m_backgroundImage) m_backgroundImage->picture = sprite;
}

void DressUpBaseItem::ShowInactive() {
  const Picture sprite = DressUpController::InactiveBackground();
  if (sprite && m_backgroundImage) m_backgroundImage->picture = sprite;
}

void DressUpBaseItem::NotifyAboutItem(Callback onHideCallback) {
  if (m_isNotifying) return;
  // The flag and the callback are set before the prefab is checked, so an entry without a badge
  // still reports back through RemoveNotification and the tab's count stays balanced.
  m_isNotifying = true;
  m_onNotiHidden = std::move(onHideCallback);
  if (!m_uiNotiPrefab) return;
  m_cachedNotiSign = m_uiNotiPrefab.Instantiate(Owner());
  m_cachedNotiSign->Appear();
  m_cachedNotiSign->BeginPulsating();
}

void DressUpBaseItem::RemoveNotification() {
  if (!m_isNotifying) return;
  // Clearing the flag first makes a second call return at once, so the count goes down once per
  // badge. The callback runs from a copy, which stays valid even if the call stores a new one.
  m_isNotifying = false;
  if (m_onNotiHidden) std::invoke(Callback(m_onNotiHidden));
  if (!m_cachedNotiSign) return;
  m_cachedNotiSign->StopPulsating();
  m_cachedNotiSign->Disappear(true);
  m_cachedNotiSign = nullptr;
}

void DressUpBaseItem::InitiateAdLock() {
  // The key joins the parent's name and the entry's own: "Item3" under "Hats" gives "Hats_Item3".
  // Renaming either object changes which stored reward the entry matches.
  m_rewardKey = (Owner().Parent() ? Owner().Parent()->name : std::string()) + "_" + Owner().name;
  if (AdUtils::IsRewardItemUnlocked(m_rewardKey)) {
    if (m_isLockedByAd) {
      m_isLockedByAd = false;
      m_rewardKey.clear();
    }
    return;
  }
  const Template<DressUpAdLock> prefab = DressUpController::AdLockPrefab();
  if (!m_isLockedByAd || m_adLock || !prefab) return;
  m_adLock = prefab.Instantiate(Owner());
  m_adLock->OnClick.Add(this, &DressUpBaseItem::TryUnlock);
  m_adLock->Activate();
}

void DressUpBaseItem::TryUnlock() {
  // Once OK is pressed the goodbye must run to its end, or the wardrobe never closes.
  if (DressUpController::Instance() && !DressUpController::Instance()->IsOpen()) return;
  if (m_adLock && m_isLockedByAd) {
    if (core::Config::DEBUG) {
      AdUtils::SetRewardItemUnlocked(m_rewardKey, true);
      OnAdLockResponse(true);
    } else if (AdUtils::IsRewardVideoReady()) {
      // The waiting entry is named to the container before the video starts. Nothing is put on
      // here; that is left to OnAdLockResponse.
      if (m_container) m_container->SetWatchAd(true, this);
      AdUtils::PlayRewardVideo(m_rewardKey);
    } else {
      m_adLock->PlayUnavailable();
      presentation::UI::ShowTip(presentation::UI::Tip::NotReady);
    }
    return;
  }
  m_isLockedByAd = false;
  ApplySkin();
}

// Failure leaves the cover and the flag as they are, so the entry can be tapped again. On success
// the reference is dropped at once, since the cover goes by itself after its opening. If the
// wardrobe has begun to close meanwhile, the entry is freed but not put on.
void DressUpBaseItem::OnAdLockResponse(bool success) {
  if (!success) {
    if (m_adLock) m_adLock->PlayUnavailable();
    return;
  }
  if (m_adLock) m_adLock->PlayUnlock();
  m_adLock = nullptr;
  m_isLockedByAd = false;
  if (DressUpController::Instance() && !DressUpController::Instance()->IsOpen()) return;
  ApplySkin();
}

void DressUpBaseItem::Pressed(const Pointer&) {
  RemoveNotification();
  m_isPointerDown = true;
  m_isClickEnabled = true;
  if (m_btnAnimator && m_btnAnimator->PresetCount() > PRESS_PRESET) m_btnAnimator->PerformTween(PRESS_PRESET);
}

void DressUpBaseItem::Released(const Pointer&) {
  if (!m_isPointerDown) return;
  m_isPointerDown = false;
  if (m_btnAnimator && m_btnAnimator->PresetCount() > RELEASE_PRESET) m_btnAnimator->PerformTween(RELEASE_PRESET);
}

void DressUpBaseItem::Clicked(const Pointer&) {
  if (m_isClickEnabled && !m_isDragging) TryUnlock();
}

void DressUpBaseItem::DragBegan(const Pointer& pointer) {
  OnItemBeginDrag.Raise(pointer);
  m_isDragging = true;
}

void DressUpBaseItem::DragEnded(const Pointer& pointer) {
  OnItemEndDrag.Raise(pointer);
  m_isDragging = false;
}

void DressUpBaseItem::Scrolled(const Pointer& pointer) { OnItemScroll.Raise(pointer); }

void DressUpBaseItem::Dragged(const Pointer& pointer) {
  if (!m_isPointerDown) return;
  OnItemDrag.Raise(pointer);
  // The test is on the pointer's position, not on the distance moved. An ad-locked entry is left
  // out, so a swipe cannot start a video; that takes a tap.
  if (pointer.position.x >= m_currentSwipeThreshold && !m_isLockedByAd) {
    TryUnlock();
    return;
  }
  // A move of -3 pixels counts as 3, reaches the limit of 2 and turns the click off until the next
  // press; 1.5 leaves it on.
  if (std::abs(pointer.delta.y) >= SWIPE_DELTA_APPLY_CANCEL_THRESHOLD) m_isClickEnabled = false;
}

}  // namespace minigames
