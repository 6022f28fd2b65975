/*
 * Plays the dressing-up minigame by simulated presses and checks its results in three places: the
 * pictures on the creature's rig, the recorded outfit data and the controller's list of applied
 * items. A test walks the creature to the cupboard, waits for the board to open fully, taps tabs
 * and items, then presses the island's OK and waits until walking is possible again. The helpers
 * look objects up by path at the moment of use, so they work only while a scene that holds them is
 * loaded. Two of the tests play a second time, to show that what the first run left behind still
 * leads on.
 */
#include <algorithm>

#include "core/saves/character/character_dress_up_data.h"
#include "core/saves/game_data.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skin.h"
#include "minigames/wardrobe/dress_up_activity.h"
#include "minigames/wardrobe/dress_up_controller.h"
#include "play.h"
#include "playtest/journeys/walking.h"
#include "playtest/monkey.h"
#include "playtest/sight.h"
#include "world/character/character.h"

namespace playtest {
namespace {

using minigames::DressUpActivity;
using minigames::DressUpController;
using world::Character;

/// How long a five-year-old looks before pressing.
constexpr float THINKING_TIME = 1.5f;

// Looked up anew on each call, so no reference outlives its scene. The scene must hold a
// WardrobePlace, as the result is dereferenced unchecked.
DressUpActivity& Spot() { return *FindObject("WardrobePlace")->GetComponent<DressUpActivity>(); }

void OpenWardrobe(Player& player) {
  // The walk ends as soon as the activity begins, which may be before the creature reaches the
  // middle.
  WalkTo(player, Spot().Owner().Position(), {.until = [] { return Spot().IsActivityInProgress(); }});
  player.WaitUntil("the board to open", [] {
    // Being open is not enough: while the board is still growing, its tabs and items are not yet
    // where they will rest, and a tap aimed at them could miss.
    return DressUpController::Instance()->IsOpen() && DressUpController::Instance()->Board()->LocalScale().x > 0.99f;
  });
}

/// A press that lands a little off the middle, as a small finger's does.
Vec2 Off(std::string_view object, Vec2 miss) { return PixelOf(*FindObject(object)) + miss; }

void Choose(Player& player, std::string_view object, Vec2 miss) {
  // The pause comes before the pixel is worked out, so the tap goes to where the object is after
  // the wait, not before it.
  player.Wait(THINKING_TIME);
  player.Tap(Off(object, miss));
}

void CloseWardrobe(Player& player, std::string_view okButton) {
  Choose(player, okButton, {-30, 25});
  // Both conditions matter: the activity must be ready for another visit and the creature free to
  // move, or a walk that follows could not start.
  player.WaitUntil("the wardrobe to close", [] { return Spot().IsActivityWaiting() && CanWalk(); });
}

/// Whether the creature shows every picture of that skin of its rig.
bool Wears(std::string_view skinName) {
  const Character& creature = *Character::Instance();
  const std::shared_ptr<Skin> worn = creature.GetCurrentSkin();
  const std::shared_ptr<Skin> item = creature.GetSkeletonData().SkinNamed(skinName);
  if (!worn || !item) return false;
  // Compares picture by picture, because several items are worn at once and the worn skin holds
  // the entries of them all. Further entries on the creature are ignored; one missing or differing
  // picture makes the answer false.
  return std::ranges::all_of(item->Entries(), [&](const Skin::Entry& entry) {
    const Skin::Entry* shown = worn->Find(entry.slot, entry.name);
    return shown && shown->picture == entry.picture;
  });
}

bool IsWorn(int set, int slot, int item) {
  const auto& worn = core::GameData::GetDressUpData()->SlotsList();
  // Asks the recorded outfit, not the rig. All three numbers must match: IsWorn(0, 2, 4) is not
  // met by item 4 of slot 2 in set 100.
  return std::ranges::any_of(worn, [&](const core::CharacterDressUpData::SlotData& entry) {
    return entry.mixedCatIndex == set && entry.slotIndex == slot && entry.itemIndexInSlot == item;
  });
}

int Count(const std::string& text, std::string_view word) {
  int count = 0;
  // Resumes one character after the last match, so overlapping matches count too: "aa" occurs
  // twice in "aaa".
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

void ExpectTheOutfit() {
  EXPECT_TRUE(Wears("JungleHat"));
  EXPECT_TRUE(Wears("ShoesSneakers"));
  EXPECT_TRUE(Wears("GlassesStar"));
}

TEST(Wardrobe, AChildDressesUpAndTheOutfitSurvivesSailingAndARestart) {
  Play({.scene = "Jungle"}, [](Player& player) {
    WaitUntilFree(player);
    OpenWardrobe(player);
    EXPECT_TRUE(FindObject("Strip/Jungle")) << "the island's own set is offered";
    Choose(player, "Jungle/ExplorersHat", {35, -20});
    Choose(player, "Strip/Shoes", {-40, 10});
    player.Wait(THINKING_TIME);
    // The drag keeps the height of the sneakers' middle and ends at x = 900, so it is a nearly
    // level pull with a 30 pixel drift.
    player.Drag(Off("Shoes/Sneakers", {20, 30}), Vec2(900, PixelOf(*FindObject("Shoes/Sneakers")).y));
    Choose(player, "Strip/Glasses", {30, 30});
    // Set before the tap that starts the video, so that the glasses are paid for.
    player.SetVideoOutcome(platform::VideoOutcome::Paid);
    Choose(player, "Glasses/StarGlasses", {-25, -35});
    player.WaitUntil("the video to pay", [] { return IsWorn(0, 2, 4); });

    EXPECT_TRUE(IsWorn(100, 5, 1));
    EXPECT_TRUE(IsWorn(0, 4, 1));
    EXPECT_TRUE(IsWorn(0, 2, 4));
    // Exactly three entries: no choice pushed out another or was recorded twice.
    EXPECT_EQ(core::GameData::GetDressUpData()->SlotsList().size(), 3U);
    ExpectTheOutfit();
    CloseWardrobe(player, "JungleOk/Ok");
    EXPECT_FALSE(FindObject("Strip/Jungle")) << "the set tab goes with the island's visit";

    EXPECT_EQ(Count(ReadSave("ClothesData_saved.json"), "\"categoryIndex\""), 11);
    EXPECT_THAT(ReadSave("CharacterData_saved.json"), testing::HasSubstr("\"mixedCatIndex\":100"));
    SailTo(player, "Home");
    ExpectTheOutfit();
  });
  // Names no scene, so this run starts the way a player would and has to find the outfit in the
  // saves of the run above.
  Play([](Player& player) {
    StartPlaying(player);
    WaitUntilFree(player);
    ExpectTheOutfit();
    // The game may resume at Home or elsewhere; sailing is needed only in the second case.
    if (Scenes::Active().Name() != "Home") SailTo(player, "Home");
    ExpectTheOutfit();
    EXPECT_EQ(DressUpController::Instance()->AppliedItems().size(), 3U);
  });
}

TEST(Wardrobe, TakingASetOffLeavesThePlainClothesAndTheWardrobeOpensAgain) {
  Play({.scene = "Desert"}, [](Player& player) {
    WaitUntilFree(player);
    OpenWardrobe(player);
    Choose(player, "Desert/Headscarf", {0, 0});
    Choose(player, "Desert/Robe", {0, 0});
    Choose(player, "Strip/Pants", {0, 0});
    Choose(player, "Pants/Jeans", {0, 0});
    // The jeans were chosen under another tab, so the island's tab has to be brought back before
    // its Off can be pressed.
    Choose(player, "Strip/Desert", {0, 0});
    Choose(player, "Desert/Off", {0, 0});
    player.Wait(1);
    EXPECT_FALSE(Wears("DesertScarf"));
    EXPECT_FALSE(Wears("DesertRobe"));
    EXPECT_TRUE(Wears("PantsJeans"));
    // Only the jeans remain, so Off removed the scarf and the robe but left the item from outside
    // the set.
    EXPECT_EQ(DressUpController::Instance()->AppliedItems(), (std::vector<DressUpController::AppliedItem>{{0, 1, 1}}));

    // A second OK during the goodbye changes nothing; the board closes once.
    player.Wait(THINKING_TIME);
    // Tapped directly, since Choose would put a pause of 1.5 seconds between the two presses.
    player.Tap("DesertOk/Ok");
    player.Tap("DesertOk/Ok");
    player.WaitUntil("the wardrobe to close", [] { return Spot().IsActivityWaiting() && CanWalk(); });
    EXPECT_FALSE(Spot().IsActivityCompleted());

    // Walks 12 units off first, so that the second opening comes from a fresh approach.
    WalkTo(player, Spot().Owner().Position() + Vec3(0, 0, -12));
    OpenWardrobe(player);
    CloseWardrobe(player, "DesertOk/Ok");
    EXPECT_EQ(Spot().Data(), nullptr) << "it stands outside the zones";
  });
}

/// Each island's cupboard opens on the island's own set, and its OK leads back to the island with the set worn.
TEST(Wardrobe, EachIslandsCupboardOffersItsSetAndItsOkLeadsBackToTheIsland) {
  const std::pair<const char*, const char*> hats[] = {
      {"Jungle", "ExplorersHat"}, {"Desert", "Headscarf"}, {"Ice", "BobbleHat"}, {"Fairytale", "Tiara"}};
  for (const auto& [island, hat] : hats) {
    SCOPED_TRACE(island);
    Play({.scene = island}, [&](Player& player) {
      WaitUntilFree(player);
      OpenWardrobe(player);
      Choose(player, fmt::format("{}/{}", island, hat), {30, -20});
      // The hat must be applied before OK is pressed, or the count after closing would prove
      // nothing.
      player.WaitUntil("the hat to be worn", [] { return DressUpController::Instance()->AppliedItems().size() == 1; });
      CloseWardrobe(player, fmt::format("{}Ok/Ok", island));
      EXPECT_TRUE(IsShown("DiamondBar"));
      EXPECT_TRUE(IsShown("HomeButton"));
      WalkTo(player, Spot().Owner().Position() + Vec3(0, 0, -12));
      EXPECT_EQ(DressUpController::Instance()->AppliedItems().size(), 1U);
    });
  }
}

/// The hand points at the cupboard, and a child taps its picture: the ground under that finger lies behind the
/// cupboard, out of the ring, so the creature is led from there into the ring and the wardrobe opens.
TEST(Wardrobe, ATapOnTheCupboardsPictureOpensIt) {
  Play({.scene = "Desert"}, [](Player& player) {
    WaitUntilFree(player);
    // About 8.5 units from the cupboard (6 on both axes), and the next check makes sure that this
    // has not already begun the activity.
    WalkTo(player, Spot().Owner().Position() + Vec3(-6, 0, -6), {.within = 1});
    ASSERT_TRUE(Spot().IsActivityWaiting());
    player.Wait(THINKING_TIME);
    player.Tap(PixelOf(*FindObject("WardrobePlace/Closet")));
    player.WaitUntil("the wardrobe to open", [] { return Spot().IsActivityInProgress(); });
    CloseWardrobe(player, "DesertOk/Ok");
    EXPECT_TRUE(CanWalk());
  });
}

/// On a squarer or a wider screen than the usual, the OK stands clear of the pedestal and the board, and still closes;
/// the tabs and the items stay a finger's width across (200 of the 1536 units of the screen's height).
TEST(Wardrobe, OnEveryShapeOfScreenTheOkStandsClearOfTheStandAndTheBoard) {
  struct Case {
    int width, height;
    const char* island;
  };
  for (const auto& [width, height, island] :
       {Case{1024, 768, "Ice"}, Case{1280, 720, "Jungle"}, Case{1680, 720, "Desert"}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Play({.game = {.width = width, .height = height}, .scene = island}, [island, height](Player& player) {
      WaitUntilFree(player);
      OpenWardrobe(player);
      const std::string okButton = fmt::format("{}Ok/Ok", island);
      const std::optional<Rect> ok = ScreenRectOf(*FindObject(okButton));
      ASSERT_TRUE(ok && IsOnScreen(ok->Center()));
      for (const char* other : {"Space/Pedestal", "Wardrobe/Board"}) {
        const std::optional<Rect> rect = ScreenRectOf(*FindObject(other));
        ASSERT_TRUE(rect) << other;
        EXPECT_FALSE(ok->Overlaps(*rect)) << other;
      }
      player.Wait(1);
      // Scales with the height: 100 pixels at 768 and 93.75 at 720.
      const float fingerWidth = 200.0f / 1536 * static_cast<float>(height);
      for (const char* target : {"@DressUpCategory", "@DressUpMixedCategoryRemoval"}) {
        const std::optional<Rect> rect = ScreenRectOf(*FindObject(target));
        ASSERT_TRUE(rect) << target;
        // The shorter side is measured, so a long but thin target fails.
        EXPECT_GE(std::min(rect->Width(), rect->Height()), fingerWidth) << target;
      }
      CloseWardrobe(player, okButton);
    });
  }
}

TEST(Wardrobe, AMonkeyAtTheWardrobeLeavesAWayHome) {
  Play({.scene = "Ice"}, [](Player& player) {
    WaitUntilFree(player);
    OpenWardrobe(player);
    Monkey(player).Play(150);
    // The random presses may have closed the wardrobe or left no controller, so the instance is
    // tested before it is asked anything.
    if (DressUpController::Instance() && DressUpController::Instance()->IsOpen()) CloseWardrobe(player, "IceOk/Ok");
  });
  // Starts from whatever state the random presses left, and passes only if Home can still be
  // reached.
  Play([](Player& player) {
    StartPlaying(player);
    WaitUntilFree(player);
    if (Scenes::Active().Name() != "Home") SailTo(player, "Home");
  });
}

}  // namespace
}  // namespace playtest
