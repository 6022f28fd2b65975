#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "commonui/common.h"
#include "commonui/promote/display_model.h"

namespace engine {
class Image;
class TextureImage;
}  // namespace engine

namespace commonui {

/// An icon that fades to another game's picture every 3 s. The icons that its lookup hands over become its own, and go
/// when it has faded away from them.
/// Kept as part of the game's named set, though no scene places it.
class IconScript final : public Component {
 public:
  static void Describe(Fields<IconScript>& fields);

  static constexpr float INTERVAL = 3;

  /// Shows the default icon until the first change, on the next frame.
  void SetAction(std::function<std::optional<DisplayModel>()> action, std::shared_ptr<Texture> defaultIcon);
  /// Asks the lookup; its answer is not used.
  void OnClicked();
  void ChangeTexture();

  /// How far the fade to the newest icon has got, in seconds.
  float Progress() const { return p; }

 private:
  void Update() override;
  Ref<TextureImage> RawImage();

  Ref<Image> newIcon;
  Ref<TextureImage> _rawImage;
  /// The newest icon, laid over the one before with the fade's share of opacity.
  Ref<TextureImage> m_fadeImage;
  std::shared_ptr<Texture> _defaultIcon;
  std::function<std::optional<DisplayModel>()> mGetTextureAction;
  /// From more than INTERVAL, so that the first change comes at once.
  float t = 11;
  float p = 0;
  std::shared_ptr<Texture> targetTex;
  std::shared_ptr<Texture> mainTex;
};

}  // namespace commonui
