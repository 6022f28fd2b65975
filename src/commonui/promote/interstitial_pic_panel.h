#pragma once

#include "commonui/common.h"
#include "commonui/promote/display_interstitial_model.h"

namespace engine {
class Graphic;
class Image;
class UiRect;
}  // namespace engine

namespace commonui {

class WebImage;

/// A picture offer for another of our games: it slides up from below, and a tap on the picture or its "get it"
/// control opens the store and closes it, as its close control does.
class InterstitialPicPanel final : public Component {
 public:
  static void Describe(Fields<InterstitialPicPanel>& fields);

  /// Shows the offer and reports it.
  void SetData(const DisplayInterstitialModel& model);

  Callback onClickPlay;
  Callback onClickClose;

 private:
  void Created() override;
  void Play();
  Routine Closing();

  Ref<Graphic> close;
  Ref<Graphic> download;
  Ref<WebImage> image;
  Ref<Image> button_en;
  Ref<Image> button_zh;
  Ref<UiRect> container;
  Ref<UiRect> mask;
  bool m_isClosing = false;
};

}  // namespace commonui
