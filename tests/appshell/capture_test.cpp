/*
 * Checks screen captures by their size and pixels, on a screen filled with one flat colour. The
 * capture helper keeps its last result between calls; cropping, watermarking and saving work on
 * that result and fail when there is none. The watermark pass stretches over several frames and is
 * carried forward by calling LateUpdateAppendWatermark after each of them. The last test follows a
 * capture through the bridge into an album folder named by the scripted platform.
 */
#include "appshell/bridge/ov_native.h"
#include "appshell/capture/ov_capture_helper.h"
#include "engine/render/camera.h"
#include "engine/render/install.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/storage/file.h"
#include "engine/ui/install.h"
#include "scripted_layer.h"
#include "support/engine_test.h"

namespace appshell {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Has to stay equal to the camera background in the scene text below, because captured pixels are
// compared with it exactly.
constexpr Color SKY = Color::FromHex(0x3366cc);

class Capture : public testing::Test {
 protected:
  Capture() {
    InstallRender();
    InstallUi();
    Screen::SetSize(320, 200);
    // The overlay with the red mark starts inactive, so plain captures show only the background.
    test::LoadSceneText(R"([{name: Camera, Camera: {isOrthographic: true, background: "#3366cc"}},
                            {name: Holder, children: [{name: Overlay, active: false, Canvas: ,
                             children: [{name: Mark, UiRect: {size: 100}, Image: {color: "#ff0000"}}]}]}])");
  }

  static glm::ivec2 SizeOf(const std::shared_ptr<Texture>& texture) { return {texture->Width(), texture->Height()}; }

  test::ScriptedLayer m_layer;
};

TEST_F(Capture, ReusesItsCacheUntilTheScreenChangesSizeAndThenRemakesBoth) {
  const std::shared_ptr<Texture> first = OVCaptureHelper::CaptureScreen();
  ASSERT_TRUE(first);
  EXPECT_EQ(SizeOf(first), glm::ivec2(320, 200));
  EXPECT_EQ(first->ReadPixels().Pixel(10, 10), SKY);
  // Comparing the shared pointers shows that the second call returned the same texture object, not
  // an equal copy.
  EXPECT_EQ(OVCaptureHelper::CaptureScreen(), first);

  // Turned: the picture is read whole at the new size, never into a texture of the old one.
  Screen::SetSize(200, 320);
  const std::shared_ptr<Texture> turned = OVCaptureHelper::CaptureScreen();
  EXPECT_EQ(SizeOf(turned), glm::ivec2(200, 320));
  EXPECT_EQ(OVCaptureHelper::LastRenderTarget()->Width(), 200);
  // Row 310 lies beyond the 200 rows of the first capture, so only a picture read at the new size
  // can hold the background here.
  EXPECT_EQ(turned->ReadPixels().Pixel(190, 310), SKY);
}

TEST_F(Capture, ACullingMaskHoldsForOneCaptureOnly) {
  Camera& camera = *Camera::Main();
  // Copied by value before the captures. The camera is held by reference, so reading the mask
  // later would compare a changed value with itself.
  const LayerMask own = camera.cullingMask;
  OVCaptureHelper::CaptureScreen(camera, false, 1);
  EXPECT_EQ(camera.cullingMask, own);
  OVCaptureHelper::CaptureScreen(camera, false, OVCaptureHelper::WHOLE_CULLING_MASK);
  EXPECT_EQ(camera.cullingMask, own);
}

TEST_F(Capture, CropsAndWatermarksWithinTheTexture) {
  // Nothing has been captured in this test yet, so the crop returns no texture and logs the
  // message expected below.
  EXPECT_FALSE(OVCaptureHelper::ClipCaptureScreenTexture(0, 0, 10, 10));
  EXPECT_THAT(test::LoggedLines(), testing::Contains("Please use CaptureScreen before call me!"));

  OVCaptureHelper::CaptureScreen();
  // The rectangle reaches to 340 by 230 on a screen of 320 by 200, yet the texture keeps the
  // requested 40 by 40. Pixel (5, 5) corresponds to (305, 195), which is still on the screen.
  const std::shared_ptr<Texture> crop = OVCaptureHelper::ClipCaptureScreenTexture(300, 190, 40, 40);
  EXPECT_EQ(SizeOf(crop), glm::ivec2(40, 40));
  EXPECT_EQ(crop->ReadPixels().Pixel(5, 5), SKY);

  // After a crop the pass redraws the screen into the smaller texture, as far as it reaches.
  Object& overlay = Object::Find("Holder")->Child(0);
  std::shared_ptr<Texture> delivered;
  int frames = 0;
  OVCaptureHelper::AppendWatermarkTemplate(
      overlay, [&](const std::shared_ptr<Texture>& texture) { delivered = texture; }, 0.04f, 5);
  EXPECT_TRUE(overlay.IsActive());
  // The limit of ten frames ends the loop even if the callback does not come; the assertion after
  // it then reports the failure.
  while (!delivered && frames < 10) {
    test::StepFrames();
    OVCaptureHelper::LateUpdateAppendWatermark();
    ++frames;
  }
  ASSERT_TRUE(delivered);
  // The summed frames pass 0.04 s in the third, and the picture comes in the next.
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(SizeOf(delivered), glm::ivec2(40, 40));
  EXPECT_EQ(delivered->ReadPixels().Pixel(20, 20), SKY);
  EXPECT_FALSE(overlay.IsActive());
  EXPECT_EQ(Camera::Main()->depth, 0);
  EXPECT_EQ(OVCaptureHelper::GetWatermarkTemplateTexture(overlay).Get(), &overlay.Child(0));
}

TEST_F(Capture, SavesACaptureAsPngAndAFileAsItWas) {
  const auto folder = test::TemporaryFolder();
  EXPECT_FALSE(OVCaptureHelper::SaveLastScreenshot((folder / "none.png").string(), false));

  OVCaptureHelper::CaptureScreen();
  ASSERT_TRUE(OVCaptureHelper::SaveLastScreenshot((folder / "shot.png").string(), false));
  const std::optional<Bitmap> shot = Bitmap::Decode(ReadFile(folder / "shot.png"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 320);

  // Encoding the picture anew would lose the bytes after the end of the PNG data. Finding them in
  // the copy shows that a capture taken from a file is saved byte for byte.
  const std::string source = ReadFile(folder / "shot.png") + std::string("trailing bytes");
  WriteFile(folder / "source.png", source);
  ASSERT_TRUE(OVCaptureHelper::CaptureScreenFromFile((folder / "source.png").string()));
  ASSERT_TRUE(OVCaptureHelper::SaveLastScreenshot((folder / "copy.png").string(), false));
  EXPECT_EQ(ReadFile(folder / "copy.png"), source);
  // This overload chooses the path itself and returns it. An empty result becomes "", which fails
  // the match instead of throwing.
  EXPECT_THAT(OVCaptureHelper::SaveLastScreenshot(false).value_or(""), testing::EndsWith("/screenshot.png"));
}

TEST_F(Capture, TheAlbumGetsTheLastScreenshotOnlyWhenItIsWritten) {
  const auto album = test::TemporaryFolder() / "album";
  std::filesystem::create_directories(album);
  // The platform's answer to action 5 is the folder the picture is written to.
  m_layer.answers[5] = album.string();
  OVNative::Instance().SaveLastScreenshotToSystemAlbum("Wuffet");
  EXPECT_TRUE(m_layer.requests.empty());

  OVCaptureHelper::CaptureScreen();
  OVNative::Instance().SaveLastScreenshotToSystemAlbum("Wuffet");
  // The file is named in request 17, followed by request 34 with an empty parameter. Because this
  // assertion stops the test on a mismatch, front() below has an element, and substr(3) cuts off
  // exactly "17 ".
  ASSERT_THAT(m_layer.requests, ElementsAre(StartsWith("17 " + album.string() + "/20"), "34 "));
  EXPECT_TRUE(IsFile(m_layer.requests.front().substr(3)));
}

}  // namespace
}  // namespace appshell
