/*
 * Tests the wardrobe, where the creature puts on clothes, together with the saved data, gift
 * boxes, video locks and badges around it. Open writes the saved outfit and spawns the board,
 * which restores that outfit on the creature; tests then act on tabs and items as a finger would.
 * Three views of the outfit are compared: the controller's list of applied items, the highlights
 * on the board and the skin that the creature wears. The controller, the creature and the saved
 * data are shared through static access, so saved records must be in place before the board is
 * spawned.
 */
#include "app/game.h"
#include "appshell/ads/ad_utils.h"
#include "appshell/app/orvane_game_manager.h"
#include "core/saves/character/character_dress_up_data.h"
#include "core/saves/clothes/dress_up_category_data.h"
#include "core/saves/game_data.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skin.h"
#include "engine/ui/image.h"
#include "home/gifts/gift_award_ui.h"
#include "home/gifts/gift_box_overlay.h"
#include "minigames/wardrobe/dress_up_base_item.h"
#include "minigames/wardrobe/dress_up_category.h"
#include "minigames/wardrobe/dress_up_controller.h"
#include "minigames/wardrobe/dress_up_items_container.h"
#include "minigames/wardrobe/dress_up_mannequin.h"
#include "minigames/wardrobe/dress_up_popup_button.h"
#include "minigames/wardrobe/dress_up_scroller.h"
#include "minigames/wardrobe/dressup_item_thumb.h"
#include "minigames/wardrobe/dressup_opened_count_data.h"
#include "support/engine_test.h"
#include "support/skip_calendar.h"
#include "world/character/character.h"
#include "world/character/character_animations.h"

namespace minigames {
namespace {

using core::CharacterDressUpData;
using core::ClothingCategory;
using core::GameData;
using testing::Contains;
using world::Character;
using Worn = std::vector<DressUpController::AppliedItem>;

// Numbers as they appear in saved outfits and applied items. An entry names the set, the slot and
// the item's index, with 0 as the set for plain clothes: {JUNGLE, HATS, 1} is item 1 of the Jungle
// tab worn as a hat, and {0, SHOES, 1} is item 1 of the Shoes tab.
enum : int { JUNGLE = 100, HATS = 5, JACKETS = 3, SHOES = 4 };

/// The board of every scene, beside the creature on a small island whose activities are the jungle's.
class Wardrobe : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::SkipCalendar();
    test::LoadScene("WalkingGround");
  }

  // Spawns the board with a given outfit in the save. Without an argument the creature starts with
  // nothing applied.
  static DressUpController& Open(std::vector<CharacterDressUpData::SlotData> worn = {}) {
    // Comes before the spawn because the board restores from this list when it starts. The two
    // frames after the spawn give it time to do so.
    GameData::GetDressUpData()->slotData = std::move(worn);
    test::Spawn("{name: Wardrobe, template: Wardrobe/Wardrobe}");
    test::StepFrames(2);
    return *DressUpController::Instance();
  }

  // Finds a tab by its category, not by its place in the strip. It throws when there is none, as
  // for category 104, so that a test fails with a message instead of using a null reference.
  static DressUpCategory& Tab(ClothingCategory category) {
    for (const Ref<DressUpCategory>& tab : DressUpController::Instance()->Categories()) {
      if (tab->CategoryIndex() == category) return *tab;
    }
    throw std::logic_error("no such tab");
  }
  // The index is not checked, so it must be one that the tab has.
  static DressUpBaseItem& Item(ClothingCategory category, int index) { return *Tab(category).Items().Items()[index]; }
  // A highlighted item shows the active background, which all items share, so comparing pictures
  // is enough.
  static bool IsHighlighted(ClothingCategory category, int index) {
    return Item(category, index).Background()->picture == DressUpController::ActiveBackground();
  }

  // The worn skin is put together from several items, so this asks whether each entry of the named
  // skin appears in it with the same picture. Other entries are ignored. The name must exist in
  // the skeleton's data.
  static bool Wears(std::string_view skinName) {
    const std::shared_ptr<Skin> worn = Character::Instance()->GetCurrentSkin();
    const std::shared_ptr<Skin> item = Character::Instance()->GetSkeletonData().SkinNamed(skinName);
    for (const Skin::Entry& entry : item->Entries()) {
      const Skin::Entry* shown = worn->Find(entry.slot, entry.name);
      // An entry missing from the worn skin and one covered by another item's picture both mean
      // that the item is not worn.
      if (!shown || shown->picture != entry.picture) return false;
    }
    return true;
  }
};

// Five entries are saved and three can be placed. Slot 42 does not exist, and index 99 is past the
// 7 items of the hats. Each is skipped without stopping the rest.
TEST_F(Wardrobe, TheRestorePutsOnWhatItCanPlaceHighlightsItAndSavesNothing) {
  const DressUpController& wardrobe =
      Open({{JUNGLE, HATS, 1}, {JUNGLE, JACKETS, 2}, {0, SHOES, 1}, {0, 42, 1}, {0, HATS, 99}});
  EXPECT_EQ(wardrobe.AppliedItems(), (Worn{{JUNGLE, HATS, 1}, {JUNGLE, JACKETS, 2}, {0, SHOES, 1}}));
  EXPECT_TRUE(Wears("JungleHat"));
  EXPECT_TRUE(Wears("JungleVest"));
  EXPECT_TRUE(Wears("ShoesSneakers"));
  EXPECT_TRUE(IsHighlighted(ClothingCategory::Jungle, 1));
  EXPECT_TRUE(IsHighlighted(ClothingCategory::Jungle, 2));
  EXPECT_TRUE(IsHighlighted(ClothingCategory::Shoes, 1));
  // The set's hat uses the hat slot but belongs to the Jungle tab, so item 1 of the Hats tab must
  // not light up for it.
  EXPECT_FALSE(IsHighlighted(ClothingCategory::Hats, 1));
  EXPECT_EQ(GameData::GetDressUpData()->SlotsList().size(), 5U) << "the restore writes nothing";
  EXPECT_THAT(test::LoggedLines(), Contains("Failed to apply item. 'Target item index: 99' 'Item count: 7'"));
  EXPECT_FALSE(wardrobe.Stand()->IsActive());
  EXPECT_FALSE(wardrobe.Board()->IsActive());
}

TEST_F(Wardrobe, APlainHatReplacesTheSetHatAndTakingTheSetOffKeepsThePlainClothes) {
  const DressUpController& wardrobe = Open({{JUNGLE, HATS, 1}, {JUNGLE, JACKETS, 2}, {0, SHOES, 1}});
  // A slot holds one item at a time. The plain hat pushes out {JUNGLE, HATS, 1} and joins the end
  // of the list, so the expected order changes as well.
  Item(ClothingCategory::Hats, 2).ApplySkin();
  EXPECT_EQ(wardrobe.AppliedItems(), (Worn{{JUNGLE, JACKETS, 2}, {0, SHOES, 1}, {0, HATS, 2}}));
  EXPECT_TRUE(Wears("HatStraw"));
  EXPECT_FALSE(IsHighlighted(ClothingCategory::Jungle, 1));
  EXPECT_TRUE(IsHighlighted(ClothingCategory::Hats, 2));

  // Item 0 of a set's tab takes off what is left of the set, here only the vest. Entries with 0 as
  // their set stay, including the hat put on a moment ago.
  Item(ClothingCategory::Jungle, 0).ApplySkin();
  EXPECT_EQ(wardrobe.AppliedItems(), (Worn{{0, SHOES, 1}, {0, HATS, 2}}));
  EXPECT_FALSE(Wears("JungleVest"));
  EXPECT_TRUE(Wears("ShoesSneakers"));
  EXPECT_TRUE(Wears("HatStraw"));
  EXPECT_TRUE(Wears("Jackets")) << "item 0 of the body slot's tab took the vest off";
}

TEST_F(Wardrobe, TheOutfitIsTheCreaturesOwnAndTheMannequinWearsTheSameOne) {
  Open();
  // Held for comparison. Applying an item must build a new skin and not write into the one that
  // was there before.
  const std::shared_ptr<Skin> before = Character::Instance()->GetCurrentSkin();
  Item(ClothingCategory::Glasses, 1).ApplySkin();
  const std::shared_ptr<Skin> outfit = Character::Instance()->GetCurrentSkin();
  EXPECT_NE(outfit, before);
  // Either there was no skin before, or it has no picture for the glasses. The checks run in this
  // order because before may be null.
  EXPECT_FALSE(before && before->Find("glasses") && !before->Find("glasses")->picture.empty())
      << "the rig's own skin is left alone";
  DressUpController::OpenActivity(ClothingCategory::Jungle, nullptr);
  test::StepSeconds(2);
  // Compares pointers, not contents: the mannequin shares the creature's skin object, so the two
  // cannot drift apart.
  EXPECT_EQ(DressUpMannequin::Instance()->Animations().CurrentSkin(), outfit);
}

// The callback belongs to one opening. The first part tries to close the board twice in one
// goodbye, and the second opens it again to show that the guard is reset.
TEST_F(Wardrobe, AnActivityOpeningShowsTheSetAndEachOkClosesOnce) {
  DressUpController& wardrobe = Open();
  int closings = 0;
  DressUpController::OpenActivity(ClothingCategory::Jungle, [&] { ++closings; });
  test::StepSeconds(2);
  ASSERT_TRUE(wardrobe.OkButton());
  EXPECT_TRUE(wardrobe.Stand()->IsActive());
  EXPECT_TRUE(Tab(ClothingCategory::Jungle).Owner().IsActive());
  EXPECT_TRUE(Tab(ClothingCategory::Jungle).Items().Owner().IsActive());

  wardrobe.OkButton()->Trigger();
  Item(ClothingCategory::Hats, 1).Pressed(Pointer{});  // a finger during the goodbye
  Item(ClothingCategory::Hats, 1).Clicked(Pointer{});
  // A second request to close while the goodbye started by the button is still running. It must
  // not call the callback again, so the count stays at 1.
  wardrobe.CloseDressupAfterAnimation(true);
  test::StepSeconds(6);
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(wardrobe.Stand()->IsActive());
  EXPECT_FALSE(Tab(ClothingCategory::Jungle).Owner().IsActive());

  // A fresh opening may be closed again, which takes the count to 2. A guard that stayed set would
  // leave it at 1.
  DressUpController::OpenActivity(ClothingCategory::Jungle, [&] { ++closings; });
  test::StepSeconds(2);
  wardrobe.OkButton()->Trigger();
  test::StepSeconds(6);
  EXPECT_EQ(closings, 2);
}

TEST_F(Wardrobe, AnItemWonFromAGiftBoxIsBadgedUntilTheWardrobeCloses) {
  DressUpController& wardrobe = Open();
  // A button outside the board that shows a badge of its own, made from the prefab named here. It
  // is spawned before the gift so that it exists when the news comes.
  DressUpPopupButton& button =
      *test::Spawn("{name: Button, UiRect: {}, DressUpPopupButton: {notificationPrefab: Widgets/Badge}}")
           .GetComponent<DressUpPopupButton>();
  test::StepFrames(1);
  Ref<home::GiftBoxOverlay> overlay = test::Spawn("{template: Gifts/Overlay}").GetComponent<home::GiftBoxOverlay>();
  test::StepFrames(1);

  // Thumbnails are found by slot and index. An unknown slot such as 42 gives an empty picture.
  EXPECT_EQ(DressUpController::GetThumbnail(HATS, 3), Item(ClothingCategory::Hats, 3).GetThumbnail());
  EXPECT_FALSE(DressUpController::GetThumbnail(42, 0));
  DressupItemThumb& thumb =
      *test::Spawn("{name: Thumb, UiRect: {}, Image: {}, DressupItemThumb: {}}").GetComponent<DressupItemThumb>();
  thumb.Initialize(DressUpController::GetThumbnail(HATS, 3));
  EXPECT_EQ(thumb.Owner().GetComponent<Image>()->picture, Item(ClothingCategory::Hats, 3).GetThumbnail());
  Object& rest = test::Spawn("{name: Rest}");
  // The same resting object serves all three places, since the test looks at the item and not at
  // the movement.
  overlay->ShowClothes({&rest, &rest, &rest}, {.slotIndex = HATS, .itemIndexInSlot = 3});
  home::GiftAwardUI& award = *overlay->Owner().GetComponentInChildren<home::GiftAwardUI>(Search::All);
  EXPECT_TRUE(std::ranges::any_of(
      award.Owner().GetComponentsInChildren<Image>(Search::All),
      [](const Ref<Image>& image) { return image->picture == Item(ClothingCategory::Hats, 3).GetThumbnail(); }))
      << "the award shows the item's thumbnail";
  // The click must get through without a single new log line, so the number of lines is compared
  // before and after. The last line is printed if it fails.
  const std::size_t logged = test::LoggedLines().size();
  award.Clicked(Pointer{});
  EXPECT_EQ(test::LoggedLines().size(), logged) << test::LoggedLines().back();
  // One click marks four things: the saved record, the tab, the item and the button outside.
  EXPECT_TRUE(GameData::TryGetDressUpCategoryData(ClothingCategory::Hats)->GetItemData(3)->isNew);
  EXPECT_TRUE(Tab(ClothingCategory::Hats).IsNotifying());
  EXPECT_TRUE(Item(ClothingCategory::Hats, 3).IsNotifying());
  EXPECT_TRUE(button.IsNotifying());
  // Category 104 has no tab of its own, so the board opens elsewhere and the hats are not looked
  // at yet.
  DressUpController::OpenActivity(static_cast<ClothingCategory>(104), nullptr);
  test::StepSeconds(2);
  const Object& tabBadge = *wardrobe.Owner().FindChild("Board/Tabs/Strip/Hats/Badge");
  // IsNotifying alone would not show this. The scale tells whether the badge can be seen, which it
  // could not while its parent was inactive.
  EXPECT_GT(tabBadge.LocalScale().x, 0.5f) << "the badge given while the board was hidden shows when it opens";
  Tab(ClothingCategory::Hats).ShowCategoryItems();
  test::StepSeconds(1);
  EXPECT_GT(wardrobe.Owner().FindChild("Board/Window/Hats/PartyHat/Badge")->LocalScale().x, 0.5f);

  // Closing clears all four marks, including the saved one, so the badge does not return the next
  // time.
  wardrobe.CloseDressUp();
  EXPECT_FALSE(Tab(ClothingCategory::Hats).IsNotifying());
  EXPECT_FALSE(Item(ClothingCategory::Hats, 3).IsNotifying());
  EXPECT_FALSE(button.IsNotifying());
  EXPECT_FALSE(GameData::TryGetDressUpCategoryData(ClothingCategory::Hats)->GetItemData(3)->isNew);
}

TEST_F(Wardrobe, ATabKeepsItsBadgeUntilEveryBadgedItemIsPressed) {
  Open();
  DressUpCategory& hats = Tab(ClothingCategory::Hats);
  // Four calls leave two items waiting. The repeated 1 is counted once, and 99 is dropped without
  // falling back to another item such as item 0.
  hats.SetNotification(1);
  hats.SetNotification(2);
  hats.SetNotification(1);   // the same item won twice
  hats.SetNotification(99);  // no such item
  EXPECT_FALSE(Item(ClothingCategory::Hats, 0).IsNotifying());

  // Pressing an item settles its own badge. The tab keeps its badge while item 2 waits and loses
  // it with the last one.
  Item(ClothingCategory::Hats, 1).Pressed(Pointer{});
  EXPECT_TRUE(hats.IsNotifying()) << "one badged item is still waiting";
  Item(ClothingCategory::Hats, 2).Pressed(Pointer{});
  EXPECT_FALSE(hats.IsNotifying());

  // Set twice and removed once: had the repeat been counted as a second item, the tab could have
  // kept its badge.
  hats.SetNotification(3);
  hats.SetNotification(3);
  hats.RemoveAllNotifications();
  EXPECT_FALSE(hats.IsNotifying()) << "closing the wardrobe takes every badge away";
}

// The shoes have a saved record with a gap, and the other categories have none. This covers both
// ways of filling in what is missing, and the cases where saved data wins over the scene.
TEST_F(Wardrobe, TheClothesRecordsDecideTheLocksAndGainTheItemsTheyLack) {
  auto shoes = std::make_shared<core::DressUpCategoryData>();
  shoes->categoryIndex = SHOES;
  // The arguments are the video lock, the gift box lock and the item's index. Item 4 is left out
  // on purpose, to be added when the board starts.
  shoes->SetLockData(false, false, 0);
  shoes->SetLockData(false, false, 1);
  shoes->SetLockData(false, true, 2);  // still in its gift box
  shoes->SetLockData(true, false, 3);
  shoes->SetLockData(false, false, 5);  // the video was watched before the scene's default changed
  // The record and the watched video below must be in place before Open, because the board reads
  // the locks when it starts.
  GameData::SetCategoryData(shoes);
  appshell::AdUtils::SetRewardItemUnlocked("Shoes_BunnySlippers", true);
  Open();

  // Each of these categories has a record once the board has started, though only the shoes were
  // saved.
  for (const int category : {0, 1, 2, 3, 4, 5, 6, 100, 101, 102, 103}) {
    EXPECT_TRUE(GameData::TryGetDressUpCategoryData(static_cast<ClothingCategory>(category))) << category;
  }
  EXPECT_TRUE(GameData::TryGetDressUpCategoryData(ClothingCategory::Hats)->GetItemData(5)->isLocked)
      << "a new record takes the scene's defaults";
  // The scene locks this item by default, as the tests of the video and of the drag rely on. The
  // saved record says otherwise and wins.
  EXPECT_FALSE(Item(ClothingCategory::Shoes, 5).IsLockedByAd());
  EXPECT_FALSE(Item(ClothingCategory::Shoes, 5).AdLock());
  // The record still says locked, but the reward key Shoes_BunnySlippers was marked as unlocked
  // above, and that is enough to lift it.
  EXPECT_FALSE(Item(ClothingCategory::Shoes, 3).IsLockedByAd()) << "its video was watched in this run";
  EXPECT_FALSE(Item(ClothingCategory::Shoes, 3).AdLock());
  // Read through the test's own pointer: the board fills the gaps in the saved record itself and
  // does not put a copy in its place.
  ASSERT_TRUE(shoes->GetItemData(4)) << "an item that its record lacks is added";
  EXPECT_FALSE(shoes->GetItemData(4)->isLocked);

  DressUpController::OpenActivity(ClothingCategory::Jungle, nullptr);
  test::StepSeconds(2);
  Tab(ClothingCategory::Shoes).ShowCategoryItems();
  test::StepSeconds(1);
  EXPECT_TRUE(Item(ClothingCategory::Shoes, 1).Owner().IsActive());
  // A boxed item is hidden from the list, unlike one locked by a video, which stays visible with
  // its lock.
  EXPECT_FALSE(Item(ClothingCategory::Shoes, 2).Owner().IsActive());
  // Unlocking works while the list is open. The item appears and has grown to full size within a
  // second.
  DressUpController::UnlockBoxedItem(SHOES, 2);
  test::StepSeconds(1);
  EXPECT_TRUE(Item(ClothingCategory::Shoes, 2).Owner().IsActive());
  EXPECT_EQ(Item(ClothingCategory::Shoes, 2).Owner().LocalScale(), Vec3(1));
}

TEST_F(Wardrobe, OnlyThePaidVideoOfTheWaitingItemLiftsItsLock) {
  const DressUpController& wardrobe = Open();
  DressUpController::OpenActivity(ClothingCategory::Jungle, nullptr);
  test::StepSeconds(2);
  DressUpBaseItem& skates = Item(ClothingCategory::Shoes, 5);
  DressUpItemsContainer& shoes = Tab(ClothingCategory::Shoes).Items();
  Tab(ClothingCategory::Shoes).ShowCategoryItems();
  // The case that unlocks comes last, because the lock does not come back and the earlier cases
  // need it in place. The first key belongs to another item, so a success alone is not enough.
  const struct {
    std::string result;
    bool unlocks;
  } cases[] = {{"Shoes_Sneakers", false},
               {std::string(appshell::OrvaneGameManager::failedKey), false},
               {skates.RewardKey(), true}};
  for (const auto& [result, unlocks] : cases) {
    shoes.SetWatchAd(true, &skates);
    // The result of a video arrives through this static string. The container picks it up on the
    // next frame, empties it and stops waiting, whatever the result was.
    appshell::OrvaneGameManager::successKey = result;
    test::StepFrames(1);
    EXPECT_FALSE(shoes.IsWatchingAd()) << result;
    EXPECT_TRUE(appshell::OrvaneGameManager::successKey.empty()) << result;
    EXPECT_EQ(!skates.IsLockedByAd(), unlocks) << result;
    // A paid video also puts the item on. In the other cases the list must not hold it.
    EXPECT_EQ(wardrobe.AppliedItems() == (Worn{{0, SHOES, 5}}), unlocks) << result;
  }
}

TEST_F(Wardrobe, WithoutAThemeForTheIslandThereIsNoOkButton) {
  // Overrides the template so that the list of themes is empty. The button comes from the theme,
  // so there is none, but the board must still open.
  Object& board =
      test::Spawn("{name: Wardrobe, template: Wardrobe/Wardrobe, set: {DressUpActivityTheme.themeObjects: []}}");
  test::StepFrames(2);
  DressUpController::OpenActivity(ClothingCategory::Jungle, nullptr);
  test::StepSeconds(2);
  EXPECT_THAT(test::LoggedLines(), Contains("Failed to apply theme. Jungle theme was not found"));
  EXPECT_FALSE(board.GetComponent<DressUpController>()->OkButton());
  EXPECT_TRUE(board.GetComponent<DressUpController>()->Board()->IsActive());
}

TEST_F(Wardrobe, ASetWithoutATabOpensTheDressesAndTheStripButtonOpensAndClosesThePanel) {
  DressUpController& wardrobe = Open();
  // Category 104 is a set without a tab. The board falls back to the dresses, and the Jungle tab
  // stays hidden.
  DressUpController::OpenActivity(static_cast<ClothingCategory>(104), nullptr);
  test::StepSeconds(2);
  EXPECT_TRUE(Tab(ClothingCategory::Dresses).Items().Owner().IsActive());
  EXPECT_FALSE(Tab(ClothingCategory::Jungle).Owner().IsActive());
  wardrobe.CloseDressupAfterAnimation(true);
  test::StepSeconds(6);
  EXPECT_FALSE(wardrobe.IsOpen());

  DressUpPopupButton& button =
      *test::Spawn("{name: Button, UiRect: {}, DressUpPopupButton: {}}").GetComponent<DressUpPopupButton>();
  test::StepFrames(1);
  // The button opens the panel without an activity, so the stand has full scale but is not active.
  button.Trigger();
  test::StepSeconds(1);
  EXPECT_TRUE(wardrobe.IsOpen());
  EXPECT_EQ(wardrobe.Stand()->LocalScale(), Vec3(1));
  EXPECT_FALSE(wardrobe.Stand()->IsActive()) << "the strip's way in shows no board of its own";

  int closings = 0;
  button.CloseAction.Add([&] { ++closings; });
  // Runs the closing by itself. The callback waits for the end of the shrinking: nothing has been
  // called at 0.3 seconds, and at 0.5 the scale is 0 and one call has come.
  wardrobe.StartRoutine(wardrobe.PanelClosingSequence());
  test::StepSeconds(0.3f);
  EXPECT_EQ(closings, 0);
  test::StepSeconds(0.2f);
  EXPECT_EQ(wardrobe.Stand()->LocalScale(), Vec3(0));
  EXPECT_EQ(closings, 1);
}

TEST_F(Wardrobe, ADragUpOrDownScrollsAndADragPastTheMarkerPutsOnUnlessAVideoLocksIt) {
  const DressUpController& wardrobe = Open();
  DressUpController::OpenActivity(ClothingCategory::Jungle, nullptr);
  test::StepSeconds(2);
  DressUpBaseItem& sneakers = Item(ClothingCategory::Shoes, 1);
  DressUpBaseItem& skates = Item(ClothingCategory::Shoes, 5);
  ASSERT_TRUE(skates.IsLockedByAd());
  // Read from the item after the board has opened, and used for all positions below, so the test
  // holds for any size of the layout.
  const float marker = sneakers.SwipeThreshold();
  ASSERT_GT(marker, 0);

  sneakers.Pressed(Pointer{});
  // Moves straight down and stays 50 short of the marker. The release and the click that follow
  // must not count as a tap, or scrolling would dress the creature.
  sneakers.Dragged(Pointer{.position = {marker - 50, 300}, .delta = {0, -2}});
  sneakers.Released(Pointer{});
  sneakers.Clicked(Pointer{});
  EXPECT_TRUE(wardrobe.AppliedItems().empty()) << "a drag along the list is no tap";

  skates.Pressed(Pointer{});
  // Goes past the marker, where an unlocked item would be put on. The video lock stops it.
  skates.Dragged(Pointer{.position = {marker + 10, 300}, .delta = {20, 0}});
  EXPECT_TRUE(wardrobe.AppliedItems().empty());

  sneakers.Pressed(Pointer{});
  // One unit past the marker is enough, and the item goes on during the drag, before any release.
  sneakers.Dragged(Pointer{.position = {marker + 1, 300}, .delta = {40, 0}});
  EXPECT_EQ(wardrobe.AppliedItems(), (Worn{{0, SHOES, 1}}));
}

// The list is 1400 high in a view of 400, so it can move 1000 at the most. Above and Below lie
// within it, and Past lies far outside.
TEST_F(Wardrobe, TheScrollerEasesForwardToAnEntryAndStopsAtTheEndOfTheList) {
  test::Spawn(R"({name: Canvas, Canvas: {}, children: [{name: View, UiRect: {size: 400},
      ScrollView: {viewport: Port, content: Port/List, horizontal: false, edge: Clamped}, DressUpScroller: {scrollRect: .},
      children: [{name: Port, UiRect: {size: 400}, ClipArea: {}, children: [
        {name: List, UiRect: {anchor: top, pivot: top, size: [400, 1400]}, children: [
          {name: Above, UiRect: {size: 100}, position: [0, 600, 0]}, {name: Below, UiRect: {size: 100}, position: [0, 200, 0]},
          {name: Past, UiRect: {size: 100}, position: [0, -5000, 0]}]}]}]}]})");
  DressUpScroller& scroller = *Object::Find("View")->GetComponent<DressUpScroller>();
  Object& list = *Object::Find("List");
  const auto scrollTo = [&](std::string_view entry) {
    scroller.ScrollTo(*Object::Find(entry)->GetComponent<UiRect>());
  };
  const float top = list.LocalPosition().y;

  scrollTo("Above");
  test::StepSeconds(1.5f);
  // Bringing Above into place would mean moving the list back, so the call leaves it exactly where
  // it was.
  EXPECT_EQ(list.LocalPosition().y, top) << "it only moves the list forward";

  scrollTo("Below");
  // The list's goal is the height of the port and of the entry added up with the sign turned,
  // since moving the list up brings lower entries into view.
  const float target = -(Object::Find("Port")->LocalPosition().y + Object::Find("Below")->LocalPosition().y);
  // Half of a movement that takes 1.25 seconds. The easing is even on both sides, so the list is
  // midway, within a twentieth of the distance. The next 0.7 seconds go past the end.
  test::StepSeconds(0.625f);
  EXPECT_NEAR(list.LocalPosition().y, (top + target) / 2, (target - top) * 0.05f) << "half way at half time";
  test::StepSeconds(0.7f);
  EXPECT_NEAR(list.LocalPosition().y, target, 0.01);

  scrollTo("Past");
  test::StepSeconds(2);
  // The goal for Past lies beyond what the list can reach. The position is read again a second
  // later to show that the scroller has given up and no longer pulls against the edge.
  const float stopped = list.LocalPosition().y;
  EXPECT_LT(stopped, 4000) << "it stops at the end of the list";
  test::StepSeconds(1);
  EXPECT_EQ(list.LocalPosition().y, stopped);
}

TEST(DressupOpenedCount, ReadsBackWhatItSavedAndKnowsWhenThereWasNothing) {
  DressupOpenedCountData fresh;
  // Reading with nothing saved is no error: the count is 0, and a flag tells this apart from a
  // saved 0. The test therefore needs a store without an earlier count.
  fresh.ReadFromFile();
  EXPECT_FALSE(fresh.HasDataExisted());
  EXPECT_EQ(fresh.OpenedCount(), 0);
  fresh.UpdateCount(3);
  fresh.SaveToFile();
  // A second object, so that the 3 can only come from the file and not from memory.
  DressupOpenedCountData stored;
  stored.ReadFromFile();
  EXPECT_TRUE(stored.HasDataExisted());
  EXPECT_EQ(stored.OpenedCount(), 3);
}

}  // namespace
}  // namespace minigames
