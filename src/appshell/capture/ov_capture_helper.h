#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "appshell/common.h"

namespace engine {
class Camera;
class RenderTexture;
class Texture;
}  // namespace engine

namespace appshell {

/// Screenshots: a camera drawn into a cached render target and read back into a cached texture, which can be cropped,
/// redrawn with a watermark shown, loaded from a file instead and saved as PNG. The last screenshot is shared by the
/// whole process.
class OVCaptureHelper final {
 public:
  using EventAppendWatermarkOver = std::function<void(const std::shared_ptr<Texture>&)>;

  /// The state of a pending watermark pass.
  struct AppendWatermarkInfo {
    bool NeedAppendWatermark = false;
    float WaitTime = 1;
    Ref<Object> CurWatermarkTemp;
    float UICameraDepth = 0;
    EventAppendWatermarkOver OnAppendWatermarkOver;
  };

  static constexpr int WHOLE_CULLING_MASK = -1;

  static void SetCaptureScreenParm(bool isfullscreen, Vec2 size);
  /// With the main camera; none without one. A culling mask other than -1 holds for this capture only.
  static std::shared_ptr<Texture> CaptureScreen(bool isTransparent = false, int cullingMask = WHOLE_CULLING_MASK);
  static std::shared_ptr<Texture> CaptureScreen(Camera& camera, bool isTransparent = false,
                                                int cullingMask = WHOLE_CULLING_MASK);
  /// Takes the picture of a file or address as the last screenshot; none when it does not come within 3 s.
  static std::shared_ptr<Texture> CaptureScreenFromFile(const std::string& fullPath);
  /// A rectangle of the last capture, in pixels from the bottom left, as the new last screenshot.
  static std::shared_ptr<Texture> ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent = false);
  static std::shared_ptr<Texture> GetLastScreenshotTexture2D() { return s_lastCSTexture; }

  /// Copies the file that the last screenshot came from, or writes it as PNG. False when there is none or the write
  /// fails.
  static bool SaveLastScreenshot(const std::string& toFileNameFullPath, bool isTransparent);
  /// As "screenshot.png" in the temporary folder; none when nothing was saved.
  static std::optional<std::string> SaveLastScreenshot(bool isTransparent);
  static std::string GetTemporaryFolderPath();
  static std::string SaveTextureToTemporaryFolderPath(const Texture& texture);
  static std::string SaveTextureToDisk(const Texture& texture, const std::string& fileNameFullPath);
  static void ReleaseLastScreenshot();

  /// Shows the overlay and, after `waitTime` seconds of frames, draws the main camera again into the last
  /// screenshot, hides the overlay and hands the picture over. It needs a capture first.
  static void AppendWatermarkTemplate(Object& watermarkTemplate, EventAppendWatermarkOver callback, float waitTime,
                                      float cameraDepth);
  /// The watermark pass's step, for its owner to run late in every frame.
  static void LateUpdateAppendWatermark();
  /// The first child of the overlay that shows a picture, or none.
  static Ref<Object> GetWatermarkTemplateTexture(const Object& watermarkTemplate);

  static const AppendWatermarkInfo& WatermarkInfo() { return s_watermarkInfo; }
  static const std::shared_ptr<RenderTexture>& LastRenderTarget() { return s_lastCSRender; }

 private:
  /// The render target and the texture at the capture size, made again whenever that size changes.
  static void PrepareCache(glm::ivec2 size, bool isTransparent);
  /// Reads the render target into the texture, as far as both reach.
  static void ReadBackIntoTexture(bool isTransparent);

  static inline std::shared_ptr<RenderTexture> s_lastCSRender;
  static inline std::shared_ptr<Texture> s_lastCSTexture;
  static inline std::optional<std::string> s_lastCSFromFileName;
  static AppendWatermarkInfo s_watermarkInfo;
  static inline bool isCapFullScreen = true;
  static inline Vec2 capSize{0};
};

}  // namespace appshell
