/*
 * Runs the wardrobe as a whole: it opens and closes the board and records what is worn. A put-on
 * arrives through the static Apply methods, which change the figure's look, update m_appliedItems
 * and the save through CacheDressUpData, and mark the worn items in the lists. Started replays the
 * saved outfit through those lists with saving switched off by m_isLoaded. Opening and closing are
 * routines that StartSequence runs one at a time, and m_isOpen tells the items whether they may
 * still be put on.
 */
#include "minigames/wardrobe/dress_up_controller.h"

#include <algorithm>

#include "core/saves/character/character_dress_up_data.h"
#include "core/saves/game_data.h"
#include "core/scene_flow/black_fader.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skin.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "minigames/wardrobe/dress_up_activity_theme.h"
#include "minigames/wardrobe/dress_up_ad_lock.h"
#include "minigames/wardrobe/dress_up_category.h"
#include "minigames/wardrobe/dress_up_items_container.h"
#include "minigames/wardrobe/dress_up_mannequin.h"
#include "minigames/wardrobe/dress_up_scroller.h"
#include "presentation/buttons/animatable_button.h"
#include "presentation/hud/ui.h"
#include "presentation/rigs/rig_slot_attachment.h"
#include "world/character/character.h"

namespace minigames {
namespace {

using core::Config;
using core::GameData;
using presentation::AnimatableButton;
using world::Character;

constexpr float BOARD_SCALE_TIME = 0.45f;
constexpr float PANEL_SCALE_TIME = 0.45f;
constexpr float PANEL_CLOSE_TIME = 0.4f;
/// The wardrobe's own renderers; an island's backdrop hides every other.
constexpr const char* OWN_LAYER = "UI";
/// Set tabs start here; below are the plain ones.
constexpr int FIRST_SET = 100;

// An applied item is a tuple of set, slot and item. The set is 0 when the item came from a plain
// tab.
int SetOf(const DressUpController::AppliedItem& item) { return std::get<0>(item); }
int SlotOf(const DressUpController::AppliedItem& item) { return std::get<1>(item); }

}  // namespace

void DressUpController::Describe(Fields<DressUpController>& fields) {
  fields.Required("categories", &DressUpController::m_categories);
  fields.Required("itemsScrollRect", &DressUpController::m_itemsScrollRect);
  fields.Optional("sourceMaterial", &DressUpController::m_sourceMaterial);
  fields.Required("wuffetStand", &DressUpController::m_wuffetStand);
  fields.Required("itemsBoard", &DressUpController::m_itemsBoard);
  fields.Optional("ballImage", &DressUpController::m_ballImage);
  fields.Optional("confirmParticles", &DressUpController::m_confirmParticles);
  fields.Optional("itemsScroller", &DressUpController::m_itemsScroller);
  fields.Optional("categoriesScroller", &DressUpController::m_categoriesScroller);
  fields.Optional("activityTheme", &DressUpController::m_activityTheme);
  fields.Optional("activeItemBackground", &DressUpController::m_activeItemBackground);
  fields.Optional("inactiveItemBackground", &DressUpController::m_inactiveItemBackground);
  fields.Optional("adLockPrefab", &DressUpController::m_adLockPrefab);
}

void DressUpController::Created() {
  Singleton::Created();
  // A controller that is not the singleton stops here, so it neither listens to the tabs nor
  // touches the board.
  if (!IsInstance()) return;
  for (const Ref<DressUpCategory>& category : m_categories) {
    category->OnCategoryOpen.Add(this, &DressUpController::SetActiveCategory);
  }
  Initialize();
  ReloadAllItemsData();
  m_itemsBoard->SetActive(true);
  m_itemsBoard->SetLocalScale(0);
  // On a layer of its own, so that the camera can leave out the world while the board covers it.
  for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::All)) {
    renderer->Owner().SetLayer(Layer::Named(OWN_LAYER));
  }
}

void DressUpController::Initialize() {
  m_appliedItems.clear();
  m_canvasObject = GetComponent<Canvas>();
  m_wuffetStand->SetActive(false);
  if (m_canvasObject) m_canvasObject->camera = Camera::Main();
}

void DressUpController::Started() {
  if (!IsInstance()) return;
  LoadDressUpData();
  m_itemsBoard->SetActive(false);
}

void DressUpController::Destroyed() {
  for (const Ref<DressUpCategory>& category : m_categories) {
    if (category) category->OnCategoryOpen.Remove(this, &DressUpController::SetActiveCategory);
  }
}

void DressUpController::ReloadAllItemsData() {
  for (const Ref<DressUpCategory>& category : m_categories) {
    category->ClearItemDataSet();
    category->SetItemsData();
  }
}

Ref<DressUpCategory> DressUpController::FindCategory(int categoryIndex) const {
  const auto found = std::ranges::find_if(m_categories, [categoryIndex](const Ref<DressUpCategory>& category) {
    return category && category->Index() == categoryIndex;
  });
  return found == m_categories.end() ? nullptr : *found;
}

void DressUpController::LoadDressUpData() {
  // While this is false CacheDressUpData leaves the save alone; putting on the saved items would
  // otherwise write them back into the data they come from.
  m_isLoaded = false;
  // A put-on changes the list that is walked.
  const std::vector<core::CharacterDressUpData::SlotData> worn = GameData::GetDressUpData()->SlotsList();
  for (const core::CharacterDressUpData::SlotData& entry : worn) {
    // A saved entry of set 102 and slot 3 belongs to tab 102; with set 0 it belongs to tab 3. An
    // entry that matches no tab is passed over.
    const Ref<DressUpCategory> category =
        FindCategory(entry.mixedCatIndex >= FIRST_SET ? entry.mixedCatIndex : entry.slotIndex);
    if (category) category->Items().ApplyLoadedItem(entry.itemIndexInSlot);
  }
  m_isLoaded = true;
}

// Keeps m_appliedItems at one entry a slot at most, whichever tab it came from. Item 0 is a
// take-off and adds no entry. With (0, 3, 2) worn, caching (101, 3, 4) drops it and adds the new
// one.
void DressUpController::CacheDressUpData(int set, int slot, int item) {
  if (m_isLoaded) GameData::AddCharacterDressUpData(set, slot, item);
  if (item != 0) {
    std::erase_if(m_appliedItems, [slot](const AppliedItem& worn) { return SlotOf(worn) == slot; });
    m_appliedItems.emplace_back(set, slot, item);
  } else if (set <= 0) {
    std::erase_if(m_appliedItems, [slot](const AppliedItem& worn) { return SlotOf(worn) == slot; });
  } else {
    // For a set, the take-off clears all its entries, whatever their slot: with (101, 3, 4) and
    // (101, 5, 4) worn, caching (101, 3, 0) removes both.
    std::erase_if(m_appliedItems, [set](const AppliedItem& worn) { return SetOf(worn) == set; });
  }
}

// Without a controller or a character nothing is changed or saved. The selection is shown last,
// once m_appliedItems holds the result of both the put-on and the take-off it caused.
void DressUpController::ApplySkinChangeOnCharacter(const presentation::RigSlotAttachment& attachments,
                                                   ClothingCategory categoryIndex, int indexInCategory,
                                                   ClothingCategory removeCatIndex) {
  const Ref<DressUpController> self = Instance();
  if (!self || !Character::Instance()) return;
  self->ApplySkinCharacter(attachments.GetAttachedSkin(Character::Instance()->GetSkeletonData()));
  // An index of 0 is itself a take-off and skips this step, so it does not set off a further one.
  if (indexInCategory > 0) self->RemoveStandaloneCategory(removeCatIndex);
  self->CacheDressUpData(0, static_cast<int>(categoryIndex), indexInCategory);
  self->ShowItemsSelection();
}

void DressUpController::ApplySkinChangeOnCharacterMixedCategory(const presentation::RigSlotAttachment& attachments,
                                                                ClothingCategory mixedCategoryIndex,
                                                                ClothingCategory standaloneCatIndex,
                                                                int indexInCategory, ClothingCategory removeCatIndex) {
  const Ref<DressUpController> self = Instance();
  if (!self || !Character::Instance()) return;
  self->ApplySkinCharacter(attachments.GetAttachedSkin(Character::Instance()->GetSkeletonData()));
  if (indexInCategory > 0) self->RemoveStandaloneCategory(removeCatIndex);
  // Both the set and the plain slot are recorded, so a later plain item for that slot replaces
  // this entry, and RemoveMixedCategory can find it by its set.
  self->CacheDressUpData(static_cast<int>(mixedCategoryIndex), static_cast<int>(standaloneCatIndex), indexInCategory);
  self->ShowItemsSelection();
}

void DressUpController::ApplySkinCharacter(const std::shared_ptr<Skin>& skin) {
  Character& character = *Character::Instance();
  std::shared_ptr<Skin> outfit = character.GetCurrentSkin();
  // The rig's own skins are shared by every figure of the rig for the whole run: the outfit is a copy of its own.
  const auto& rigSkins = character.GetSkeletonData().skins;
  // The comparison is by pointer. The first change finds a rig skin, or none, and makes a copy;
  // later ones, finding that copy as the current skin, merge into it directly.
  if (!outfit || std::ranges::find(rigSkins, outfit) != rigSkins.end()) {
    auto copy = std::make_shared<Skin>("Outfit");
    if (outfit) copy->Merge(*outfit);
    outfit = std::move(copy);
  }
  outfit->Merge(*skin);
  Character::SetSkin(outfit);
  DressUpMannequin::SetSkin(outfit);
}

void DressUpController::ApplyThrowableItemOnCharacter(const Picture& targetSprite, ClothingCategory categoryIndex,
                                                      int indexInSlot) {
  const Ref<DressUpController> self = Instance();
  if (!self) return;
  self->ApplyThrowableCharacter(targetSprite);
  self->CacheDressUpData(0, static_cast<int>(categoryIndex), indexInSlot);
  self->ShowItemsSelection();
}

void DressUpController::ApplyMixedThrowableItemOnCharacter(const Picture& targetSprite,
                                                           ClothingCategory mixedCategoryIndex,
                                                           ClothingCategory standaloneCategory, int itemIndex) {
  const Ref<DressUpController> self = Instance();
  if (!self) return;
  self->ApplyThrowableCharacter(targetSprite);
  self->CacheDressUpData(static_cast<int>(mixedCategoryIndex), static_cast<int>(standaloneCategory), itemIndex);
  self->ShowItemsSelection();
}

void DressUpController::ApplyThrowableCharacter(const Picture& targetSprite) {
  Character::SetThrowable(targetSprite);
  if (m_ballImage) m_ballImage->picture = targetSprite;
}

void DressUpController::RemoveStandaloneCategory(ClothingCategory targetCategory) {
  if (targetCategory == ClothingCategory::None) return;
  if (const Ref<DressUpCategory> category = FindCategory(static_cast<int>(targetCategory))) {
    // Item 0 is the take-off. Applying it can come back into CacheDressUpData and change
    // m_appliedItems, which a caller walking that list must allow for.
    category->Items().ApplyLoadedItem(0);
  }
}

void DressUpController::RemoveMixedCategoryItems(ClothingCategory targetCategory) {
  if (Instance()) Instance()->RemoveMixedCategory(targetCategory);
}

// Walks by position because a take-off may shorten m_appliedItems. With (101, 3, 2), (0, 5, 1),
// (101, 4, 2) and set 101, the first goes, (0, 5, 1) moves to position 0 and is stepped over, and
// then (101, 4, 2) goes. An entry that stays in place is stepped over too, so the loop ends.
void DressUpController::RemoveMixedCategory(ClothingCategory targetMixCategory) {
  const int set = static_cast<int>(targetMixCategory);
  std::size_t position = 0;
  while (position < m_appliedItems.size()) {
    // A copy, since a reference could name another entry, or none, after the take-off.
    const AppliedItem examined = m_appliedItems[position];
    if (SetOf(examined) != set) {
      ++position;
      continue;
    }
    RemoveStandaloneCategory(static_cast<ClothingCategory>(SlotOf(examined)));
    // Normally the take-off removed it, and the next one has moved up into its place.
    if (position < m_appliedItems.size() && m_appliedItems[position] == examined) ++position;
  }
}

void DressUpController::ShowItemsSelection() {
  // The marks are cleared and set anew from m_appliedItems, so items taken off indirectly lose
  // theirs as well.
  for (const Ref<DressUpCategory>& category : m_categories) category->Items().DeselectAllItems();
  for (const auto& [set, slot, item] : m_appliedItems) {
    if (const Ref<DressUpCategory> category = FindCategory(set > FIRST_SET - 1 ? set : slot)) {
      category->Items().ShowSelected(item);
    }
  }
}

void DressUpController::SetActiveCategory(DressUpCategory& categoryStandalone, UiRect& itemsContainerRect) {
  for (const Ref<DressUpCategory>& category : m_categories) {
    if (category != &categoryStandalone) category->HideCategoryItems();
  }
  m_itemsScrollRect->content = &itemsContainerRect;
  ResetScrollRect();
}

void DressUpController::ResetScrollRect() {
  m_itemsScrollRect->velocity = Vec2(0);
  m_scrollReset.Stop();
  // The view is a parameter and not a capture: the lambda object is gone after this statement,
  // while the routine's parameters live on in its frame. A reset still waiting was stopped above,
  // so quick tab changes leave one pending.
  m_scrollReset = StartRoutine([](Ref<ScrollView> view) -> Routine {
    co_await NextFrame();
    view->SetVerticalPosition(1);
    Canvas::UpdateLayout();
  }(m_itemsScrollRect));
}

void DressUpController::UnlockBoxedItem(int categoryIndex, int itemIndex) {
  // The lock is lifted in the save even when no wardrobe exists. With one, the tab's locks are
  // reloaded before its list is shown, because ShowItem passes over an entry that still counts as
  // boxed.
  GameData::SetBoxLockData(categoryIndex, itemIndex, false);
  if (!Instance()) return;
  Instance()->ReloadItemData(categoryIndex);
  Instance()->NotifyNewItem(categoryIndex, itemIndex);
}

void DressUpController::ReloadItemData(int categoryIndex) {
  for (const Ref<DressUpCategory>& category : m_categories) {
    if (category->Index() != categoryIndex) continue;
    category->ClearItemDataSet();
    category->SetItemsData();
  }
}

void DressUpController::NotifyNewItem(int categoryIndex, int itemIndex) {
  OnNotificationAppear.Raise();
  // GetItemRect also sets m_targetNotifyCategory. Both targets are kept until ScrollToNotifiedItem
  // uses them.
  m_targetNotifyItem = GetItemRect(categoryIndex, itemIndex);
  for (const Ref<DressUpCategory>& category : m_categories) {
    if (category->Index() != categoryIndex) continue;
    category->ShowCategoryItems();
    category->SetNotification(itemIndex);
  }
}

Ref<UiRect> DressUpController::GetItemRect(int categoryIndex, int itemIndex) {
  const Ref<DressUpCategory> category = FindCategory(categoryIndex);
  if (!category) return nullptr;
  m_targetNotifyCategory = category->Owner().GetComponent<UiRect>();
  return category->Items().GetItemRect(itemIndex);
}

Picture DressUpController::GetThumbnail(int categoryIndex, int itemIndex) {
  if (!Instance()) return {};
  const Ref<DressUpCategory> category = Instance()->FindCategory(categoryIndex);
  return category ? category->Items().GetItemThumbnail(itemIndex) : Picture();
}

// Without a controller the result is an empty picture, which the items test for before they change
// their background.
Picture DressUpController::ActiveBackground() { return Instance() ? Instance()->m_activeItemBackground : Picture(); }

Picture DressUpController::InactiveBackground() {
  return Instance() ? Instance()->m_inactiveItemBackground : Picture();
}

Template<DressUpAdLock> DressUpController::AdLockPrefab() {
  return Instance() ? Instance()->m_adLockPrefab : Template<DressUpAdLock>();
}

Material DressUpController::RigSourceMaterial() { return Instance() ? Instance()->m_sourceMaterial : Material(); }

Ref<Camera> DressUpController::CanvasCamera() {
  if (!Instance() || !Instance()->m_canvasObject) return Camera::Main();
  Canvas& canvas = *Instance()->m_canvasObject;
  if (!canvas.camera) canvas.camera = Camera::Main();
  return canvas.camera;
}

void DressUpController::OpenActivity(ClothingCategory targetMixCategory, Callback closeCallback) {
  // With no controller the call ends here and the callback is neither stored nor run, so a caller
  // must not wait for it.
  if (!Instance()) return;
  s_onCloseAction = std::move(closeCallback);
  Instance()->OpenDressUpActivity(targetMixCategory);
}

void DressUpController::OpenPopup(Callback closeCallback) {
  if (!Instance()) return;
  s_onCloseAction = std::move(closeCallback);
  Instance()->OpenDressUpPanel();
}

void DressUpController::OpenDressUpActivity(ClothingCategory targetMixCategory) {
  m_isOpen = true;
  ShowItemsSelection();
  StartSequence(ActivityOpeningSequence(targetMixCategory));
}

void DressUpController::OpenDressUpPanel() {
  m_isOpen = true;
  StartSequence(PanelOpeningSequence());
}

void DressUpController::StartSequence(Routine routine) {
  // One sequence runs at a time: an opening that is still waiting is stopped when the closing
  // starts, so it cannot switch the stand on again afterwards.
  Tween::Cancel(m_wuffetStand);
  m_cachedRoutine.Stop();
  m_cachedRoutine = StartRoutine(std::move(routine));
}

Routine DressUpController::ActivityOpeningSequence(ClothingCategory targetMixCategory) {
  const Ref<core::BlackFader> fader = presentation::UI::Fader();
  if (fader) fader->FadeToBlack();
  // The wait lasts as long as the fade, so the stand and the theme are switched on behind the
  // black.
  co_await Seconds(Config::FADE_DURATION);

  m_wuffetStand->SetActive(true);
  if (m_activityTheme) m_activityTheme->ApplyTheme([this](AnimatableButton& button) { SetQuitButton(button); });
  if (m_activityTheme && m_activityTheme->IsApplied()) HideWorldBehindBackdrop();
  if (fader) fader->FadeFromBlack();
  m_itemsBoard->SetActive(true);
  Tween::Scale(m_itemsBoard, 1, BOARD_SCALE_TIME).Ease(Ease::OutBack);

  if (const Ref<DressUpCategory> set = FindCategory(static_cast<int>(targetMixCategory))) {
    // Remembered so that CloseDressUp can switch this tab off again. When the set is found, the
    // routine ends without opening the first tab or scrolling to a notified item.
    m_openedMixedCategory = targetMixCategory;
    set->Owner().SetActive(true);
    set->ShowCategoryItems();
    co_return;
  }
  ShowFirstCategory();
  ScrollToNotifiedItem();
}

void DressUpController::HideWorldBehindBackdrop() {
  const Ref<Camera> camera = CanvasCamera();
  // A mask already stored means the world is hidden; storing again would keep the narrowed mask
  // and lose the real one.
  if (!camera || m_worldMask) return;
  m_worldMask = camera->cullingMask;
  camera->cullingMask = LayerMask::Of({OWN_LAYER});
}

void DressUpController::ShowWorld() {
  if (!m_worldMask) return;
  if (const Ref<Camera> camera = CanvasCamera()) camera->cullingMask = *m_worldMask;
  // Emptying the optional lets the next opening store the mask anew and makes a second call do
  // nothing.
  m_worldMask.reset();
}

void DressUpController::ShowFirstCategory() {
  if (const Ref<DressUpCategory> first = FindCategory(static_cast<int>(ClothingCategory::Dresses))) {
    first->ShowCategoryItems();
  }
}

Routine DressUpController::PanelOpeningSequence() {
  Tween::Scale(m_wuffetStand, 1, PANEL_SCALE_TIME).Ease(Ease::OutBack);
  co_await Seconds(PANEL_SCALE_TIME);
  ScrollToNotifiedItem();
}

Routine DressUpController::PanelClosingSequence() {
  Tween::Scale(m_wuffetStand, 0, PANEL_CLOSE_TIME).Ease(Ease::InBack);
  co_await Seconds(PANEL_CLOSE_TIME);
  if (s_onCloseAction) std::invoke(Callback(s_onCloseAction));
}

void DressUpController::ScrollToNotifiedItem() {
  if (!m_targetNotifyItem) return;
  if (m_itemsScroller) m_itemsScroller->ScrollTo(*m_targetNotifyItem);
  if (m_categoriesScroller && m_targetNotifyCategory) m_categoriesScroller->ScrollTo(*m_targetNotifyCategory);
  // Cleared after use, so that a later opening does not scroll to an old item.
  m_targetNotifyItem = nullptr;
  m_targetNotifyCategory = nullptr;
}

void DressUpController::SetQuitButton(AnimatableButton& button) {
  m_okButton = &button;
  button.AddTriggerAction(this, [this] { CloseDressupAfterAnimation(true); });
}

void DressUpController::CloseDressupAfterAnimation(bool isApproved) {
  if (!m_isOpen) return;
  // Lowering the flag first makes a second press of the button return at once, so the exit
  // animation is started once per opening. CloseDressUp is handed on as its callback and does the
  // rest.
  m_isOpen = false;
  DressUpMannequin::PlayDressUpExitAnimation(Bind(this, &DressUpController::CloseDressUp));
  if (isApproved && m_confirmParticles) m_confirmParticles->Play();
}

void DressUpController::CloseDressUp() {
  if (m_openedMixedCategory != ClothingCategory{0}) {
    if (const Ref<DressUpCategory> set = FindCategory(static_cast<int>(m_openedMixedCategory))) {
      set->Owner().SetActive(false);
    }
    m_openedMixedCategory = ClothingCategory{0};
  }
  // The outfit is saved before the closing routine starts, so the save does not depend on that
  // routine running to its end.
  SerializeDressUpData();
  RemoveNotifications();
  StartSequence(ActivityClosingSequence());
}

void DressUpController::SerializeDressUpData() { GameData::SaveDressUp(); }

void DressUpController::RemoveNotifications() {
  GameData::ResetNewConditionsForClothes();
  OnNotificationDisappear.Raise();
  for (const Ref<DressUpCategory>& category : m_categories) category->RemoveAllNotifications();
}

Routine DressUpController::ActivityClosingSequence() {
  // The mask is restored before the theme is closed, or the camera would still leave out the world
  // once the backdrop is gone.
  ShowWorld();
  const Ref<core::BlackFader> fader = presentation::UI::Fader();
  if (fader) fader->FadeToBlack();
  Tween::Scale(m_itemsBoard, 0, BOARD_SCALE_TIME).Ease(Ease::InBack);
  co_await Seconds(Config::FADE_DURATION);
  m_wuffetStand->SetActive(false);
  if (fader) fader->FadeFromBlack();
  if (m_activityTheme) m_activityTheme->CloseTheme();
  // The callback comes last, when the stand is off and the theme closed. It runs from a copy
  // because it may open the wardrobe again, which assigns s_onCloseAction during the call.
  if (s_onCloseAction) std::invoke(Callback(s_onCloseAction));
}

void DressUpController::PlayDressUpParticles(ParticleEmitter& particles) { particles.Play(); }

}  // namespace minigames
