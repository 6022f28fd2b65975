#include "commonui/promote/interstitial_pic_panel.h"

#include "baselib/helpers/extensions.h"
#include "commonui/images/web_image.h"
#include "commonui/parent_control/parent_control_manager.h"
#include "commonui/promote/interstitial.h"
#include "commonui/text/i18n.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace commonui {
namespace {

constexpr const char* MOVE_TWEEN_ID = "common_move";
/// Where the body waits below the screen.
constexpr float HIDDEN_Y = -1000;
constexpr float SLIDE_SECONDS = 0.2f;

}  // namespace

void InterstitialPicPanel::Describe(Fields<InterstitialPicPanel>& fields) {
  fields.Required("close", &InterstitialPicPanel::close);
  fields.Required("download", &InterstitialPicPanel::download);
  fields.Required("image", &InterstitialPicPanel::image);
  fields.Required("button_en", &InterstitialPicPanel::button_en);
  fields.Required("button_zh", &InterstitialPicPanel::button_zh);
  fields.Required("container", &InterstitialPicPanel::container);
  fields.Required("mask", &InterstitialPicPanel::mask);
}

void InterstitialPicPanel::Created() {
  baselib::Extensions::OnUpClick(close->Owner(), [this](Object&, const Pointer&) { StartRoutine(Closing()); });
  for (Object* control : {&image->Owner(), &download->Owner()}) {
    baselib::Extensions::OnUpClick(*control, [this](Object&, const Pointer&) { Play(); });
  }
}

void InterstitialPicPanel::SetData(const DisplayInterstitialModel& model) {
  onClickPlay = [model] {
    Interstitial::Report(model, "click");
    // The panel closes on the tap, so the gate stands on the screen beneath it.
    ParentControlManager::ShowBeforeLeaving([model] { Interstitial::OpenLink(model); });
  };
  onClickClose = [this] { Owner().Destroy(); };
  mask->Owner().SetActive(true);
  Interstitial::ShowPicture(*image, model.pictureId);
  const bool isChinese = I18N::isChinese();
  button_en->Owner().SetActive(!isChinese);
  button_zh->Owner().SetActive(isChinese);

  container->Owner().SetLocalScale(1);
  container->Owner().SetLocalPosition(Vec3(0));
  container->SetAnchoredPosition({0, HIDDEN_Y});
  Tween::MoveAnchoredY(container, 0, SLIDE_SECONDS).Ease(Ease::OutCubic).Id(MOVE_TWEEN_ID).Then(this, [this] {
    mask->Owner().SetActive(false);
  });
  Interstitial::Report(model, "show", false);
}

void InterstitialPicPanel::Play() {
  // A second tap while the body slides away would open the store and count the click again.
  if (m_isClosing) return;
  if (onClickPlay) onClickPlay();
  StartRoutine(Closing());
}

Routine InterstitialPicPanel::Closing() {
  // A second tap while the body slides away would tell the bridge twice.
  if (std::exchange(m_isClosing, true)) co_return;
  Interstitial::Send(Interstitial::CLOSE);
  co_await Tween::MoveAnchoredY(container, HIDDEN_Y, SLIDE_SECONDS).Ease(Ease::InCubic).Id(MOVE_TWEEN_ID);
  if (onClickClose) onClickClose();
}

}  // namespace commonui
