#pragma once

#include <memory>
#include <string>

#include "appshell/common.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace appshell {

/// A still launch picture over everything on screen, with a camera of its own so that it needs no scene. It stays
/// over scene changes until it is hidden, and one at a time is shown.
class StaticSplash final : public Component {
 public:
  static constexpr const char* OBJECT_NAME = "__StaticSplash__";
  static constexpr const char* QUAD_NAME = "__splashQuad";
  static constexpr const char* LANDSCAPE_FILE = "Default-Landscape";
  static constexpr const char* PORTRAIT_FILE = "Default-Portrait";
  static constexpr float FADE_DELAY = 0.15f;
  static constexpr float FADE_TIME = 0.3f;

  /// With the picture of the screen's shape from that folder of the packaged files.
  static void Show(const std::string& splashPath);
  /// Fades the shown splash out; another may be shown at once.
  static void Hide();

  static Ref<StaticSplash> Shown() { return sLastStaticSplash; }
  Ref<Object> Quad() const { return mSplashQuad; }
  /// None when the file was missing.
  const std::shared_ptr<Texture>& Picture() const { return m_picture; }

 private:
  void Created() override;
  void FadeOut();
  /// The picture of the screen's present shape, or none.
  static std::shared_ptr<Texture> LoadPicture();

  static inline Ref<StaticSplash> sLastStaticSplash;
  static inline std::string sLastSplashPath;

  Ref<Object> mSplashQuad;
  std::shared_ptr<Texture> m_picture;
};

}  // namespace appshell
