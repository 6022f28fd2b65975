#pragma once

#include "commonui/common.h"
#include "commonui/promote/display_interstitial_model.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace commonui {

class WebImage;

/// The card that ends a video offer: the game's picture, icon, name and description, a play control that opens its
/// store page, and a close control.
class FinalPanel final : public Component {
 public:
  static void Describe(Fields<FinalPanel>& fields);

  void SetData(const DisplayInterstitialModel& model, Callback onClickClose, Callback onClickPlay);

 private:
  void Started() override;
  void OnPlayTapped();

  Ref<WebImage> bgImage;
  Ref<WebImage> gameIcon;
  Ref<Label> gameName;
  Ref<Label> gameDesc;
  Ref<Image> playBtn;
  Ref<Label> playText;
  Ref<Image> closeBtn;
  DisplayInterstitialModel model;
  Callback onClickClose;
  Callback onClickPlay;
};

}  // namespace commonui
