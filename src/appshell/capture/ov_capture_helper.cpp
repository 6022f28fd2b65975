/*
 * Draws a camera into a cached render target and reads it back into a cached texture that can then
 * be cropped, watermarked or saved. The render target keeps the whole capture while the texture
 * holds the last result, so crops and the watermark pass need a camera capture first. Loading from
 * a file replaces the texture alone and remembers the path for saving. The watermark pass is
 * spread over frames: AppendWatermarkTemplate sets it up and LateUpdateAppendWatermark finishes
 * it.
 */
#include "appshell/capture/ov_capture_helper.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/base/time.h"
#include "engine/net/web_request.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/storage/folders.h"
#include "engine/storage/safe_file.h"
#include "engine/ui/image.h"
#include "engine/ui/texture_image.h"

namespace appshell {
namespace {

// Used twice: as the request's own timeout and as the limit on waiting for it.
constexpr std::chrono::seconds FILE_LOAD_LIMIT{3};
constexpr const char* SCREENSHOT_FILE = "screenshot.png";
constexpr const char* TEXTURE_FILE = "temptexture.png";
constexpr const char* NOT_CAPTURED = "Please use CaptureScreen before call me!";

glm::ivec2 SizeOf(const Texture& texture) { return {texture.Width(), texture.Height()}; }

// Drawing over a clear background leaves colours multiplied by their alpha, so a transparent
// result is divided back: half-transparent white stored as 0.5 becomes 1 again. Otherwise alpha is
// forced to full.
Bitmap Finished(Bitmap pixels, bool isTransparent) {
  if (isTransparent) {
    pixels.Unpremultiply();
  } else {
    pixels.MakeOpaque();
  }
  return pixels;
}

}  // namespace

OVCaptureHelper::AppendWatermarkInfo OVCaptureHelper::s_watermarkInfo;

void OVCaptureHelper::SetCaptureScreenParm(bool isfullscreen, Vec2 size) {
  isCapFullScreen = isfullscreen;
  capSize = size;
}

std::shared_ptr<Texture> OVCaptureHelper::CaptureScreen(bool isTransparent, int cullingMask) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) {
    Log::Info("OVUtils CaptureScreen: not found the mainCamera.");
    return nullptr;
  }
  return CaptureScreen(*camera, isTransparent, cullingMask);
}

std::shared_ptr<Texture> OVCaptureHelper::CaptureScreen(Camera& camera, bool isTransparent, int cullingMask) {
  // Forgets a loaded file, or SaveLastScreenshot would copy that file instead of writing this
  // capture.
  s_lastCSFromFileName.reset();
  // Kept because the mask is changed on the camera itself and must be put back after the draw.
  const LayerMask ownMask = camera.cullingMask;
  if (cullingMask != WHOLE_CULLING_MASK) camera.cullingMask = {static_cast<std::uint32_t>(cullingMask)};

  const glm::ivec2 size = isCapFullScreen ? glm::ivec2(Screen::Width(), Screen::Height()) : glm::ivec2(capSize);
  PrepareCache(size, isTransparent);
  s_lastCSRender->Clear(CLEAR);
  s_lastCSRender->Draw(camera);
  ReadBackIntoTexture(isTransparent);

  camera.cullingMask = ownMask;
  // This is the cached texture, not a copy: another capture of the same size overwrites the
  // picture that earlier callers still hold.
  return s_lastCSTexture;
}

void OVCaptureHelper::PrepareCache(glm::ivec2 size, bool isTransparent) {
  // At least one pixel each way, so the initial crop size of 0 by 0 gives a 1 by 1 capture.
  size = glm::max(size, glm::ivec2(1));
  // Both follow the capture size: a render target kept at an earlier size would be read into a texture of another.
  if (!s_lastCSRender || SizeOf(*s_lastCSRender) != size) {
    s_lastCSRender = std::make_shared<RenderTexture>(size.x, size.y);
  }
  if (!s_lastCSTexture || SizeOf(*s_lastCSTexture) != size) {
    s_lastCSTexture = std::make_shared<Texture>(Bitmap(size.x, size.y, isTransparent ? CLEAR : BLACK));
  }
}

void OVCaptureHelper::ReadBackIntoTexture(bool isTransparent) {
  // A crop leaves a texture smaller than the render target: only what fits it is read.
  const Bitmap pixels = s_lastCSRender->ReadPixels();
  s_lastCSTexture->SetPixels(
      Finished(pixels.Cropped(0, 0, s_lastCSTexture->Width(), s_lastCSTexture->Height()), isTransparent));
}

std::shared_ptr<Texture> OVCaptureHelper::CaptureScreenFromFile(const std::string& fullPath) {
  // Dropped before loading, so a failed load does not leave the old picture as the last
  // screenshot.
  ReleaseLastScreenshot();
  s_lastCSFromFileName = fullPath;
  // A plain path such as /data/a.png gets the file scheme in front; text that already has "://" is
  // left alone.
  const std::string url = fullPath.find("://") == std::string::npos ? "file://" + fullPath : fullPath;
  WebRequest request({.url = url, .timeout = FILE_LOAD_LIMIT}, WebRequest::Scope::WebAndFiles);
  request.Send();
  if (!request.WaitFor(FILE_LOAD_LIMIT)) return nullptr;
  // A failed request and an undecodable body both end as no picture, so one check below handles
  // both.
  std::optional<Bitmap> picture = request.Failed() ? std::nullopt : Bitmap::Decode(request.Body());
  if (!picture) {
    Log::Warning("No picture at {}", fullPath);
    return nullptr;
  }
  s_lastCSTexture = std::make_shared<Texture>(std::move(*picture));
  return s_lastCSTexture;
}

// Crops from the render target, not from the last texture, so x and y refer to the full capture
// even after an earlier crop. After a load from a file there is no render target and the result is
// null.
std::shared_ptr<Texture> OVCaptureHelper::ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent) {
  if (!s_lastCSRender || !s_lastCSTexture) {
    Log::Error("{}", NOT_CAPTURED);
    return nullptr;
  }
  const Bitmap crop = s_lastCSRender->ReadPixels().Cropped(x, y, std::max(w, 1), std::max(h, 1));
  // A new texture, so holders of the uncropped picture keep it unchanged.
  s_lastCSTexture = std::make_shared<Texture>(Finished(crop, isTransparent));
  return s_lastCSTexture;
}

// The flag is ignored because transparency was settled at capture.
bool OVCaptureHelper::SaveLastScreenshot(const std::string& toFileNameFullPath, bool) {
  if (s_lastCSFromFileName) {
    std::error_code error;
    // Copies the bytes without encoding them again; the error code turns a failed copy into false
    // instead of an exception.
    std::filesystem::copy_file(*s_lastCSFromFileName, toFileNameFullPath,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) Log::Error("Could not copy {} to {}: {}", *s_lastCSFromFileName, toFileNameFullPath, error.message());
    return !error;
  }
  if (!s_lastCSTexture) return false;
  return SafeFile::Write(toFileNameFullPath, s_lastCSTexture->ReadPixels().EncodePng());
}

std::optional<std::string> OVCaptureHelper::SaveLastScreenshot(bool isTransparent) {
  const std::string path = GetTemporaryFolderPath() + SCREENSHOT_FILE;
  return SaveLastScreenshot(path, isTransparent) ? std::optional(path) : std::nullopt;
}

std::string OVCaptureHelper::GetTemporaryFolderPath() { return Folders::Temporary().string() + "/"; }

std::string OVCaptureHelper::SaveTextureToTemporaryFolderPath(const Texture& texture) {
  return SaveTextureToDisk(texture, GetTemporaryFolderPath() + TEXTURE_FILE);
}

std::string OVCaptureHelper::SaveTextureToDisk(const Texture& texture, const std::string& fileNameFullPath) {
  SafeFile::Write(fileNameFullPath, texture.ReadPixels().EncodePng());
  return fileNameFullPath;
}

// Drops only this class's references; a texture that a caller still holds lives on.
void OVCaptureHelper::ReleaseLastScreenshot() {
  s_lastCSRender.reset();
  s_lastCSTexture.reset();
}

void OVCaptureHelper::AppendWatermarkTemplate(Object& watermarkTemplate, EventAppendWatermarkOver callback,
                                              float waitTime, float cameraDepth) {
  // Hides the overlay of an earlier pass so that it does not show up in the new picture.
  if (s_watermarkInfo.CurWatermarkTemp) s_watermarkInfo.CurWatermarkTemp->SetActive(false);
  s_watermarkInfo.CurWatermarkTemp = nullptr;
  const Ref<Camera> camera = Camera::Main();
  if (!s_lastCSRender || !s_lastCSTexture || !camera) {
    Log::Error("{}", NOT_CAPTURED);
    // Cancels a pass that may still be pending, so the per-frame step does not run it without a
    // capture.
    s_watermarkInfo.WaitTime = 0;
    s_watermarkInfo.NeedAppendWatermark = false;
    s_watermarkInfo.OnAppendWatermarkOver = nullptr;
    return;
  }
  s_watermarkInfo.OnAppendWatermarkOver = std::move(callback);
  s_watermarkInfo.CurWatermarkTemp = watermarkTemplate;
  s_watermarkInfo.WaitTime = waitTime;
  s_watermarkInfo.NeedAppendWatermark = true;
  // Saved before it is overwritten; the per-frame step restores it after the redraw.
  s_watermarkInfo.UICameraDepth = camera->depth;
  camera->depth = cameraDepth;
  watermarkTemplate.SetActive(true);
}

void OVCaptureHelper::LateUpdateAppendWatermark() {
  AppendWatermarkInfo& info = s_watermarkInfo;
  if (!info.NeedAppendWatermark) return;
  // Zero still waits, so at least one step passes before the redraw. With a wait of 0.5 and frames
  // of 0.25 the time goes to 0.25, 0 and -0.25, and the fourth step draws.
  if (info.WaitTime >= 0) {
    info.WaitTime -= Time::Delta();
    return;
  }
  // Cleared first, so each request is drawn only once.
  info.NeedAppendWatermark = false;
  const Ref<Camera> camera = Camera::Main();
  if (camera && s_lastCSRender && s_lastCSTexture) {
    s_lastCSRender->Clear(CLEAR);
    s_lastCSRender->Draw(*camera);
    camera->depth = info.UICameraDepth;
    ReadBackIntoTexture(false);
  }
  // Hidden only after the redraw, which needs the overlay visible to include it.
  if (info.CurWatermarkTemp) info.CurWatermarkTemp->SetActive(false);
  if (info.OnAppendWatermarkOver && s_lastCSTexture) info.OnAppendWatermarkOver(s_lastCSTexture);
}

// Looks at direct children only, in sibling order, and accepts either kind of picture component.
Ref<Object> OVCaptureHelper::GetWatermarkTemplateTexture(const Object& watermarkTemplate) {
  for (int index = 0; index < watermarkTemplate.ChildCount(); ++index) {
    Object& child = watermarkTemplate.Child(index);
    if (child.GetComponent<Image>() || child.GetComponent<TextureImage>()) return child;
  }
  return nullptr;
}

}  // namespace appshell
