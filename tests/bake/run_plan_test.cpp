/*
 * Runs the whole bake of art and copied files in a temporary folder, and checks what the engine
 * can then load, which jobs run again and what happens to faults. Bake makes a new plan from
 * m_texts each time, while the cache and the data folder stay on disk between the runs of one
 * test. Tests therefore bake, change a text or a file, and bake again to see the difference.
 */
#include "bake/driver/run_plan.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "bake/art/plan_art.h"
#include "bake/driver/copies.h"
#include "bake/driver/disk.h"
#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

class RunPlanTest : public testing::Test {
 protected:
  RunPlanTest() {
    std::string pattern = fs::temp_directory_path() / "bake-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a string that it can change.
    m_folder = mkdtemp(pattern.data());
    ReplaceFile(m_folder / "tools/bake/art/painter.cpp", "code");
  }
  ~RunPlanTest() override { fs::remove_all(m_folder); }

  BakeReport Bake() {
    const Sources sources(m_texts);
    Plan plan(sources, m_folder);
    PlanArt(plan);
    PlanCopies(plan);
    return RunPlan(plan, Cache(m_folder / "cache"), m_folder / "data");
  }

  fs::path m_folder;
  // The ball draws a shape from another file, so a change there has to reach it. The skins folder
  // asks for an atlas for each drawing, and the cat has a variant that is found as cat_twin.
  std::map<std::string, std::string> m_texts{
      {"art/_shapes.svg", R"(<svg><circle id="ball" r="50"/></svg>)"},
      {"art/toys/ball.svg", R"(<svg><use href="_shapes#ball" fill="#f00"/></svg>)"},
      {"art/toys/brick.svg", R"(<svg viewBox="0 0 200 100" slice="10 20 30 40" pivot="50 100"/>)"},
      {"art/skins/_folder.svg", R"(<svg atlas="each"/>)"},
      {"art/skins/cat.svg", R"(<svg><variant name="twin"/><circle part="head" r="9" fill="#fff"/></svg>)"},
      {"scenes/Home.yaml", "[]"},
  };
};

TEST_F(RunPlanTest, TheGameFindsWhatWasBaked) {
  ASSERT_TRUE(Bake().errors.empty());
  engine::Assets::MountFolder(m_folder / "data");
  EXPECT_EQ(engine::Assets::Read("scenes/Home.yaml"), "[]");
  const engine::AtlasEntry brick = engine::FindAtlasEntry("toys/brick");
  ASSERT_TRUE(brick);
  // A hundred source units make one unit here, measured from the pivot with y upward. From the
  // pivot at 50, the 200 wide frame runs from -0.5 to 1.5.
  EXPECT_EQ(brick.picture->frameMin, glm::vec2(-0.5f, 0));
  EXPECT_EQ(brick.picture->frameMax, glm::vec2(1.5f, 1));
  // The slice is 10 20 30 40. Its second and fourth numbers change places because the borders
  // count y upward.
  EXPECT_EQ(brick.picture->borders, glm::vec4(0.1f, 0.4f, 0.3f, 0.2f));
  // Drawings of one folder share an atlas unless the folder says otherwise.
  EXPECT_EQ(brick.page, engine::FindAtlasEntry("toys/ball").page);
  EXPECT_TRUE(engine::FindAtlasEntry("skins/cat/head"));
  EXPECT_TRUE(engine::FindAtlasEntry("skins/cat_twin/head"));
  // A drawing made of named parts is found by its parts, not under its own name.
  EXPECT_FALSE(engine::FindAtlasEntry("skins/cat"));
}

TEST_F(RunPlanTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  Bake();
  EXPECT_EQ(Bake().jobsRun, 0);

  m_texts["art/_shapes.svg"] = R"(<svg><circle id="ball" r="60"/></svg>)";
  // The brick does not use the changed shape, so its picture comes from the cache.
  EXPECT_EQ(Bake().jobsRun, 2) << "the ball and its atlas";

  fs::remove(m_folder / "data/atlases/toys.atlas");
  m_texts.erase("scenes/Home.yaml");
  // The deleted atlas comes back from the cache without a job, and the folder of the erased scene
  // goes along with its file.
  EXPECT_EQ(Bake().jobsRun, 0);
  EXPECT_TRUE(fs::exists(m_folder / "data/atlases/toys.atlas"));
  EXPECT_FALSE(fs::exists(m_folder / "data/scenes"));
}

TEST_F(RunPlanTest, AFaultIsReportedUntilMendedAndADamagedCacheIsRemade) {
  const std::string good = std::exchange(m_texts["art/toys/ball.svg"], "<svg><blob/></svg>");
  for (int run = 0; run < 2; ++run) {
    // The second run changes nothing, yet it must report the fault again: a failure may not be
    // remembered as finished work.
    EXPECT_EQ(Bake().errors, std::set<std::string>{"art/toys/ball.svg:1: unknown element <blob>"});
  }
  // One faulty drawing does not hold up the files that have nothing to do with it.
  EXPECT_TRUE(fs::exists(m_folder / "data/scenes/Home.yaml"));

  // One byte off the end of each cached file is damage that the next bake has to notice by itself.
  for (const auto& entry : fs::recursive_directory_iterator(m_folder / "cache")) {
    if (entry.is_regular_file()) fs::resize_file(entry, entry.file_size() - 1);
  }
  m_texts["art/toys/ball.svg"] = good;
  const BakeReport report = Bake();
  EXPECT_TRUE(report.errors.empty());
  EXPECT_EQ(report.jobsRun, 3);
}

}  // namespace
}  // namespace bake
