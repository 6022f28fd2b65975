#pragma once

#include <string>

#include "appshell/common.h"

namespace engine {
class TextureImage;
}

namespace appshell {

/// The app shell's static services as operations that a developer's scene binds to its buttons: screen capture, the
/// static splash and the 2D sound manager. It also runs the watermark pass of the capture late in every frame.
class DeveloperActions final : public Component {
 public:
  static void Describe(Fields<DeveloperActions>& fields);

  void CaptureScreen();
  void SaveLastScreenshot();
  void ShowSplash(const std::string& splashPath);
  void HideSplash();
  /// A clip of the sound manager, by name.
  void PlayEffect(const std::string& clipName);
  void PlayMusic(const std::string& clipName);
  void StopMusic();
  void MuffleMusic();
  void UnmuffleMusic();

 private:
  void LateUpdate() override;

  /// Shows the last screenshot, where the scene has a place for it.
  Ref<TextureImage> m_preview;
};

}  // namespace appshell
