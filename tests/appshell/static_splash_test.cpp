/*
 * Shows static splashes at several screen sizes and checks how the quad fits the camera's view and
 * how one splash gives way to the next. The fixture writes a picture into a temporary folder that
 * serves as the packaged one, and Show is given the name of the folder inside it. Each test sets
 * the screen size before it calls Show.
 */
#include "appshell/splash/static_splash.h"

#include "appshell/install.h"
#include "engine/render/camera.h"
#include "engine/render/install.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "engine/tween/install.h"
#include "support/engine_test.h"

namespace appshell {
namespace {

using testing::Contains;

class Splash : public testing::Test {
 protected:
  // Only a landscape picture is written, and the portrait test relies on the other one being
  // absent.
  Splash() {
    InstallRender();
    InstallTween();
    InstallAppShell();
    Folders::SetPackaged(test::TemporaryFolder());
    std::filesystem::create_directories(test::TemporaryFolder() / "Splash");
    WriteFile(test::TemporaryFolder() / "Splash/Default-Landscape.png", Bitmap(1920, 1080, WHITE).EncodePng());
  }

  static Vec2 ViewSize() { return StaticSplash::Shown()->GetComponent<Camera>()->ViewSizeAt(1); }
  static Vec3 QuadScale() { return StaticSplash::Shown()->Quad()->LocalScale(); }
};

TEST_F(Splash, APictureCoversTheWholeViewAtItsOwnShape) {
  Screen::SetSize(2400, 1080);
  StaticSplash::Show("Splash");
  ASSERT_TRUE(StaticSplash::Shown());
  ASSERT_TRUE(StaticSplash::Shown()->Picture());
  const Vec2 view = ViewSize();
  // The screen is wider in shape than the picture, so the width decides: 1920 by 1080 grows to
  // 2400 by 1350, and the height runs past the view by a quarter.
  EXPECT_FLOAT_EQ(QuadScale().x, view.x);
  EXPECT_GT(QuadScale().y, view.y);
  EXPECT_FLOAT_EQ(QuadScale().x / QuadScale().y, 1920.0f / 1080);
}

TEST_F(Splash, APortraitScreenWithoutItsPictureGetsThePlainQuad) {
  Screen::SetSize(1080, 1920);
  StaticSplash::Show("Splash");
  EXPECT_FALSE(StaticSplash::Shown()->Picture());
  EXPECT_FLOAT_EQ(QuadScale().x, ViewSize().x);
  EXPECT_FLOAT_EQ(QuadScale().y, ViewSize().y);
}

TEST_F(Splash, OneAtATimeAndAHiddenOneFadesWhileTheNextShows) {
  Screen::SetSize(1280, 720);
  StaticSplash::Hide();
  EXPECT_THAT(test::LoggedLines(), Contains("需要先调用StaticSplash.Show"));
  StaticSplash::Show("Splash");
  const Ref<StaticSplash> first = StaticSplash::Shown();
  StaticSplash::Show("Splash");
  EXPECT_THAT(test::LoggedLines(), Contains("仅能存在一个静态Splash!"));
  EXPECT_EQ(StaticSplash::Shown(), first);

  StaticSplash::Hide();
  StaticSplash::Show("Splash");
  const Ref<StaticSplash> second = StaticSplash::Shown();
  EXPECT_NE(second, first);
  // The hidden splash is still fading after 0.3 seconds and destroyed by 0.5, when its Ref turns
  // false.
  test::StepSeconds(0.3f);
  EXPECT_TRUE(first);
  test::StepSeconds(0.2f);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

}  // namespace
}  // namespace appshell
