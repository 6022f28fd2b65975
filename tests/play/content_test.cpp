#include "engine/assets/assets.h"
#include "engine/scene/object_builder.h"
#include "play.h"

namespace playtest {
namespace {

TEST(Content, EveryTemplateLoads) {
  app::InstallGame();
  // Beneath an inactive object a template is built and checked, but none of its code runs.
  Object& shelf = test::Spawn("{name: Shelf, active: false}");
  for (const std::string& name : Assets::Names("templates", ".yaml")) {
    EXPECT_NO_THROW(Template<>::Find(name).Instantiate(shelf)) << name;
  }
}

TEST(Content, EverySceneLoads) {
  app::InstallGame();
  for (const std::string& name : Assets::Names("scenes", ".yaml")) {
    EXPECT_NO_THROW(ObjectBuilder::CheckScene(*Assets::ReadYaml("scenes/" + name + ".yaml"))) << name;
  }
}

}  // namespace
}  // namespace playtest
