/*
 * Ties one tab button to its list of items. Opening the tab numbers the list and sets its locks if
 * that is still to be done, raises OnCategoryOpen so that the controller can hide the other tabs
 * and point the scroll view here, and then shows the items. Badges are counted: SetNotification
 * adds one and hands the item a callback that takes it away again, and the tab's own badge goes
 * with the last.
 */
#include "minigames/wardrobe/dress_up_category.h"

#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui_rect.h"
#include "minigames/wardrobe/dress_up_base_item.h"
#include "minigames/wardrobe/dress_up_items_container.h"
#include "presentation/widgets/ui_notification.h"

namespace minigames {

void DressUpCategory::Describe(Fields<DressUpCategory>& fields) {
  fields.Base<AnimatableButton>();
  fields.Required("categoryItemsContainer", &DressUpCategory::m_categoryItemsContainer);
  fields.Optional("activeStateIcon", &DressUpCategory::m_activeStateIcon);
  fields.Optional("inactiveStateIcon", &DressUpCategory::m_inactiveStateIcon);
  fields.Optional("notificationPrefab", &DressUpCategory::m_notificationPrefab);
  fields.Required("categoryIndex", &DressUpCategory::m_categoryIndex);
  fields.Optional("removalCategoryIndex", &DressUpCategory::m_removalCategoryIndex);
  fields.Optional("categoryParticles", &DressUpCategory::m_categoryParticles);
}

void DressUpCategory::Created() {
  AnimatableButton::Created();
  AddTriggerAction(this, &DressUpCategory::ShowCategoryItems);
}

void DressUpCategory::Destroyed() { OnCategoryOpen.Clear(); }

void DressUpCategory::SetItemsData() {
  if (m_isItemDataSet) return;
  m_categoryItemsContainer->SetupItemsIndexes(m_categoryIndex, m_removalCategoryIndex,
                                              Bind(this, &DressUpCategory::PlayCategoryParticles));
  m_categoryItemsContainer->SetupLockData(m_categoryIndex);
  m_isItemDataSet = true;
}

void DressUpCategory::ReloadItemsData() {
  // Dropping the flag is what makes SetItemsData run again; otherwise it would return at once and
  // the list would keep its old locks.
  m_isItemDataSet = false;
  SetItemsData();
}

void DressUpCategory::ShowCategoryItems() {
  SetItemsData();
  // The event comes before ShowItems, so the controller has hidden the other lists and set the
  // scroll content by the time this list appears.
  OnCategoryOpen.Raise(*this, m_categoryItemsContainer->ItemsRT());
  m_categoryItemsContainer->ShowItems();
  if (m_activeStateIcon) m_activeStateIcon->SetActive(true);
  if (m_inactiveStateIcon) m_inactiveStateIcon->SetActive(false);
}

void DressUpCategory::HideCategoryItems() {
  m_categoryItemsContainer->HideItems();
  if (m_activeStateIcon) m_activeStateIcon->SetActive(false);
  if (m_inactiveStateIcon) m_inactiveStateIcon->SetActive(true);
}

void DressUpCategory::ShowSelected(int itemIndex) { m_categoryItemsContainer->ShowSelected(itemIndex); }
void DressUpCategory::DeselectAll() { m_categoryItemsContainer->DeselectAllItems(); }

void DressUpCategory::LoadAndApplyCategoryData(int itemIndexInSlot) {
  m_categoryItemsContainer->ApplyLoadedItem(itemIndexInSlot);
}

Picture DressUpCategory::GetCategoryItemThumbnail(int itemIndexInSlot) {
  return m_categoryItemsContainer->GetItemThumbnail(itemIndexInSlot);
}

Ref<UiRect> DressUpCategory::GetCategoryItemRect(int itemIndexInSlot) {
  return m_categoryItemsContainer->GetItemRect(itemIndexInSlot);
}

void DressUpCategory::PlayCategoryParticles() {
  if (m_categoryParticles) m_categoryParticles->Play();
}

void DressUpCategory::SetNotification(int itemIndex) {
  const auto& items = m_categoryItemsContainer->Items();
  // With 5 items, indexes 0 to 4 pass; any other is ignored and leaves the count alone.
  if (itemIndex < 0 || itemIndex >= std::ssize(items)) return;
  // An item shows one badge, and takes one count away when it goes: counting it twice would leave the tab's badge.
  if (items[itemIndex]->IsNotifying()) return;
  ++m_notifyingItemsCount;
  ShowNotification();
  items[itemIndex]->NotifyAboutItem(Bind(this, &DressUpCategory::TryHideNotification));
}

void DressUpCategory::ShowNotification() {
  // Without a prefab m_isNotifying stays false, so HideNotification later returns at once, while
  // the count is still kept.
  if (m_isNotifying || !m_notificationPrefab) return;
  m_isNotifying = true;
  m_cachedNoti = m_notificationPrefab.Instantiate(Owner());
  m_cachedNoti->Appear();
  m_cachedNoti->BeginPulsating();
}

void DressUpCategory::TryHideNotification() {
  // With two badged items the count goes from 2 to 1 and the tab keeps its badge; the second
  // removal makes it 0 and hides it.
  if (--m_notifyingItemsCount <= 0) HideNotification();
}

void DressUpCategory::HideNotification() {
  if (!m_isNotifying) return;
  m_isNotifying = false;
  if (!m_cachedNoti) return;
  m_cachedNoti->StopPulsating();
  m_cachedNoti->Disappear(true);
  m_cachedNoti = nullptr;
}

void DressUpCategory::RemoveAllNotifications() {
  // Items without a badge ignore the call. The others call back TryHideNotification, so the tab's
  // own badge goes without a separate step.
  for (const Ref<DressUpBaseItem>& item : m_categoryItemsContainer->Items()) item->RemoveNotification();
}

}  // namespace minigames
