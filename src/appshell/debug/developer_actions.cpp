/*
 * Connects named actions of a scene to the static services for capture, splash and sound. Describe
 * publishes each operation under a name, and the operations mostly just pass their argument on.
 * The component keeps no state of its own beyond the optional preview image. Its late update has
 * to run each frame for the watermark step of the capture, whether or not a button was pressed.
 */
#include "appshell/debug/developer_actions.h"

#include "appshell/capture/ov_capture_helper.h"
#include "appshell/sound/ov_sound_2d.h"
#include "appshell/splash/static_splash.h"
#include "engine/ui/texture_image.h"

namespace appshell {

namespace {

constexpr float MUSIC_FADE_TIME = 0.5f;

}  // namespace

void DeveloperActions::Describe(Fields<DeveloperActions>& fields) {
  // The preview may be left unset; CaptureScreen then still captures but shows nothing.
  fields.Optional("preview", &DeveloperActions::m_preview);
  fields.Action("CaptureScreen", &DeveloperActions::CaptureScreen);
  fields.Action("SaveLastScreenshot", &DeveloperActions::SaveLastScreenshot);
  fields.Action("ShowSplash", &DeveloperActions::ShowSplash);
  fields.Action("HideSplash", &DeveloperActions::HideSplash);
  fields.Action("PlayEffect", &DeveloperActions::PlayEffect);
  fields.Action("PlayMusic", &DeveloperActions::PlayMusic);
  fields.Action("StopMusic", &DeveloperActions::StopMusic);
  fields.Action("MuffleMusic", &DeveloperActions::MuffleMusic);
  fields.Action("UnmuffleMusic", &DeveloperActions::UnmuffleMusic);
}

void DeveloperActions::CaptureScreen() {
  const std::shared_ptr<Texture> shot = OVCaptureHelper::CaptureScreen();
  // A copy, since the next capture draws into the same texture while this one is on screen.
  if (m_preview && shot) m_preview->texture = std::make_shared<Texture>(shot->ReadPixels());
}

void DeveloperActions::SaveLastScreenshot() { OVCaptureHelper::SaveLastScreenshot(false); }

void DeveloperActions::ShowSplash(const std::string& splashPath) { StaticSplash::Show(splashPath); }

void DeveloperActions::HideSplash() { StaticSplash::Hide(); }

void DeveloperActions::PlayEffect(const std::string& clipName) {
  // The clip name serves as the key as well, so the sound manager can find the effect under that
  // name later. Since the manager splits names at colons, "a:b" plays one of the two clips.
  OVSound2D::PlaySoundEffect({.Key = clipName, .Name = clipName, .Volume = 1});
}

void DeveloperActions::PlayMusic(const std::string& clipName) {
  // Asking for the track that is already playing does nothing. The fade-out time given here is
  // stored by the manager and used later by StopMusic.
  OVSound2D::PlayBackground(
      {.Key = clipName, .Name = clipName, .Volume = 1, .FadeInTime = MUSIC_FADE_TIME, .FadeOutTime = MUSIC_FADE_TIME});
}

void DeveloperActions::StopMusic() { OVSound2D::StopBackgroundMusic(); }

// With false as the first argument the manager uses its low-pass filter, and the zero volume is
// not applied.
void DeveloperActions::MuffleMusic() { OVSound2D::SetBackgroundFade(false, 0, 0); }

void DeveloperActions::UnmuffleMusic() { OVSound2D::RemoveBackgroundFade(); }

void DeveloperActions::LateUpdate() { OVCaptureHelper::LateUpdateAppendWatermark(); }

}  // namespace appshell
