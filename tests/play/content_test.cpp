/*
 * Checks the game's YAML content without playing it. The first two tests install the game, then go
 * through the template and scene names that Assets lists, so new content is covered without a
 * change here. The gift test reads four island scenes as plain nodes and follows each gift's path
 * to its zone, its launcher there and the visits that offer it.
 */
#include <ranges>
#include <set>

#include "engine/assets/assets.h"
#include "engine/scene/object_builder.h"
#include "play.h"

namespace playtest {
namespace {

// A leading slash gives an empty first part: "/Zones/North/Slide" becomes "", "Zones", "North" and
// "Slide", which is four parts with the zone at 2 and the minigame at 3.
std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  for (const auto part : std::views::split(path, '/')) parts.emplace_back(part.begin(), part.end());
  return parts;
}

TEST(Content, EveryTemplateLoads) {
  app::InstallGame();
  // Beneath an inactive object a template is built and checked, but none of its code runs.
  Object& shelf = test::Spawn("{name: Shelf, active: false}");
  for (const std::string& name : Assets::Names("templates", ".yaml")) {
    // An expectation, not an assertion, so one broken template does not hide those after it.
    EXPECT_NO_THROW(Template<>::Find(name).Instantiate(shelf)) << name;
  }
}

TEST(Content, EverySceneLoads) {
  app::InstallGame();
  for (const std::string& name : Assets::Names("scenes", ".yaml")) {
    EXPECT_NO_THROW(ObjectBuilder::CheckScene(*Assets::ReadYaml("scenes/" + name + ".yaml"))) << name;
  }
}

// Gives the first item of that name, passing over items without one, or null. The result points
// into the list, which must outlive it.
const Node* Named(const Node& list, std::string_view name) {
  for (const Node& item : list.Items()) {
    if (const Node* itemName = item.Find("name"); itemName && itemName->Text() == name) return &item;
  }
  return nullptr;
}

bool Lists(const Node& list, std::string_view name) {
  return std::ranges::any_of(list.Items(), [&](const Node& item) { return item.Text() == name; });
}

/// Each island's three gifts are won in three different minigames, a jumper or a playhouse each, that its zones offer;
/// the playhouse among them is in the island's own theme.
TEST(Content, EveryGiftIsCarriedByAMinigameThatAVisitOffers) {
  for (const std::string island : {"Jungle", "Desert", "Ice", "Fairytale"}) {
    SCOPED_TRACE(island);
    // Kept by value for the whole turn of the loop, because the zones, gifts and launchers below
    // are references and pointers into it.
    const Node scene = *Assets::ReadYaml("scenes/" + island + ".yaml");
    const Node& zones = Named(scene, "Zones")->At("children");
    std::set<std::string> names;
    std::set<std::string> kinds;
    const Node& gifts = Named(scene, "Gifts")->At("IslandGiftsManager").At("gifts");
    EXPECT_EQ(gifts.Items().size(), 3u);
    for (const Node& gift : gifts.Items()) {
      const std::string& target = gift.At("targetMinigame").Text();
      const auto parts = SplitPath(target);
      // "/Zones/<zone>/<minigame>"
      ASSERT_EQ(parts.size(), 4u) << target;
      const Node* zone = Named(zones, parts[2]);
      // This has to be an assertion, since the zone is dereferenced next. A failure ends the test,
      // so later islands go unchecked.
      ASSERT_TRUE(zone) << target;
      const Node* launcher = Named(zone->At("children"), parts[3]);
      ASSERT_TRUE(launcher) << target;
      const std::string& kind = launcher->At("template").Text();
      EXPECT_TRUE(kind == "Activities/" + island + "Jumper" || kind == "Activities/" + island + "Playhouse") << target;
      kinds.insert(kind);
      // Just the minigame's own name is compared, so two launchers of one name in different zones
      // would fail here as well.
      EXPECT_TRUE(names.insert(parts[3]).second) << target << " carries two gifts";
      const Node& visits = zone->At("IslandZone").At("visits");
      EXPECT_TRUE(std::ranges::any_of(visits.Items(),
                                      [&](const Node& visit) { return Lists(visit.At("mainActivities"), parts[3]); }))
          << target << " is in no visit";
    }
    // The check above allows two kinds, so with three gifts a size of 2 means a split of two and
    // one.
    EXPECT_EQ(kinds.size(), 2u) << "both kinds of minigame";
  }
}

}  // namespace
}  // namespace playtest
