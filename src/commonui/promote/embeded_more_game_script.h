#pragma once

#include <string>
#include <vector>

#include "commonui/common.h"
#include "commonui/promote/more_game_type.h"

namespace engine {
class Camera;
class Image;
struct Pointer;
class SoundSource;
}  // namespace engine

namespace commonui {

class MoreGameBigButton;
class RoundCornerRawImage;
class WebImage;

/// An icon of one of our other games, set into a screen: it changes every ten seconds, may carry an "ad" mark at its
/// lower left corner, and a tap opens the platform's more-games dialog, behind the parental gate when the
/// configuration asks for it. Its pivot must be its centre.
class EmbededMoreGameScript final : public Component {
 public:
  static void Describe(Fields<EmbededMoreGameScript>& fields);

  /// Frames between icon changes, and between taps that count.
  static constexpr int ICON_FRAMES = 600;
  static constexpr int TAP_FRAMES = 60;

  /// Left out of GetAllVisibleScripts.
  bool isEmbedded = false;
  MoreGameType moreGameType = MoreGameType::moregame_butt_game_own;
  bool IsShowAdCornerMark = false;
  /// The mark's width as a share of the icon's.
  float CornerSizeScale = 0.3f;

  /// The icon, once the object has one; it is then hooked to the promotion client's picture cache.
  Ref<WebImage> mRawImage();
  SoundSource& audioSource();

  void OnBeginDrag(Object& go, const Pointer& pointer);
  void OnPointerUp(Object& go, const Pointer& pointer);
  void OnMoreGameClicked();
  void SetGameIcon();
  /// Draws nothing when the icon is missing.
  void SetCornerMark(const std::string& markType = "ad", int roundAngle = 15);
  void PlayClickSound();

  bool IsClickable() const { return isClickable; }
  const std::string& CurrentUrl() const { return mCurrentUrl; }

  /// Those fully on screen, seen by the camera or else the main one.
  static std::vector<Ref<EmbededMoreGameScript>> GetAllVisibleScripts(Ref<Camera> camera = nullptr);
  static std::vector<Ref<MoreGameBigButton>> GetAllVisibleBigMoreGame(Ref<Camera> camera = nullptr);

 private:
  void Started() override;
  void Update() override;
  Routine Opening();

  Ref<WebImage> _rawImage;
  Ref<RoundCornerRawImage> _RoundScript;
  bool isDragged = false;
  Ref<Image> mMarker;
  bool isClickable = true;
  std::string mCurrentUrl;
};

}  // namespace commonui
