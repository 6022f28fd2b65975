/*
 * Drives the currency bars, the fader and the sliding tip, mostly through static calls that look
 * up the instance each time. Created finds the parts below the HUD and notes where the bars rest,
 * and Update uses those positions to keep the bars clear of an ad banner. Two flags guard the tip,
 * one for being shown and one for being on its way out, and both fall together once it is back at
 * rest.
 */
#include "presentation/hud/ui.h"

#include "appshell/ads/ad_utils.h"
#include "baselib/helpers/g.h"
#include "core/scene_flow/black_fader.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "presentation/hud/banner_clearance.h"
#include "presentation/hud/ui_diamond_bar.h"
#include "presentation/hud/ui_keys_bar.h"

namespace presentation {

namespace {

constexpr float TIP_SLIDE = 128;
constexpr float TIP_SLIDE_TIME = 0.5f;

std::string Text(Vec3 vector) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z); }

void TracePlaces(const Object& hud, std::string_view barName, const Object& bar) {
  Log::Error("UI pos = {}", Text(hud.LocalPosition()));
  Log::Error("{0} pos = {1}; {0} scale = {2}", barName, Text(bar.LocalPosition()), Text(bar.LocalScale()));
}

/// Traces a step by name, and takes it on the bar if there is one.
void TakeStep(std::string_view name, CurrencyBar* bar, void (CurrencyBar::*step)()) {
  // The name is logged even when there is no bar, so the log shows that the step was asked for,
  // not that it was taken.
  Log::Info("{}", name);
  if (bar) (bar->*step)();
}

}  // namespace

void UI::Describe(Fields<UI>& fields) {
  fields.Required("rewardVideoTip", &UI::m_rewardVideoTip);
  fields.Required("notReady", &UI::m_notReady);
  fields.Required("netError", &UI::m_netError);
}

void UI::Created() {
  Singleton::Created();
  if (!IsInstance()) return;
  Owner().KeepAcrossLoads();
  m_keysBar = GetComponentInChildren<UIKeysBar>(Search::All);
  m_diamondsBar = GetComponentInChildren<UIDiamondBar>(Search::All);
  m_fader = GetComponentInChildren<core::BlackFader>(Search::All);
  // Read once, before Update first moves a bar. Read later, a position already shifted for a
  // banner would be taken for the resting one.
  if (m_keysBar) m_keyBarPosY = m_keysBar->GetComponent<UiRect>()->AnchoredPosition().y;
  if (m_diamondsBar) m_diamondBarPosY = m_diamondsBar->GetComponent<UiRect>()->AnchoredPosition().y;
}

// Read before a tip has moved, since both slides are reckoned from this height.
void UI::Started() { m_height = m_rewardVideoTip->LocalPosition().y; }

void UI::Update() {
  // Turns screen pixels into canvas units: a banner 100 pixels high on a screen of 2000 covers a
  // twentieth of it, and so a twentieth of DEFAULT_HEIGHT.
  m_bannerHeight = appshell::AdUtils::GetBannerRealSize().y * Canvas::DEFAULT_HEIGHT / Screen::Size().y;
  if (m_keysBar) KeepClearOfBanner(m_keysBar->Owner(), m_keyBarPosY, m_bannerHeight);
  if (m_diamondsBar) KeepClearOfBanner(m_diamondsBar->Owner(), m_diamondBarPosY, m_bannerHeight);
}

Ref<core::BlackFader> UI::Fader() { return Instance() ? Instance()->m_fader : nullptr; }

Vec3 UI::FlyTargetPosition() const { return m_keysBar->WorldPosition(); }

// A missing bar counts as hidden, which is why this is true without a HUD.
bool UI::IsDisabled() { return (!KeysBar() || KeysBar()->IsHidden()) && (!DiamondBar() || DiamondBar()->IsHidden()); }

void UI::SetCamera(Ref<Camera> camera) {
  if (!Instance()) return;
  if (const Ref<Canvas> canvas = Instance()->GetComponent<Canvas>()) canvas->camera = camera;
}

void UI::DiamondBarSetActive(bool show) {
  const Ref<UIDiamondBar> bar = DiamondBar();
  if (!bar) return;
  show ? bar->Enable() : bar->Disable(true);
  TracePlaces(Instance()->Owner(), "m_diamondsBar", bar->Owner());
}

void UI::KeysBarSetActive(bool show, bool tutorial) {
  const Ref<UIKeysBar> bar = KeysBar();
  if (!bar) return;
  show ? bar->Enable(tutorial) : bar->Disable(true);
  TracePlaces(Instance()->Owner(), "m_keysBar", bar->Owner());
}

void UI::EnableUI() {
  if (!Instance()) return;
  Log::Info("Enabling UI");
  // Leaves the tutorial flag false, so this does not bring back a key bar that is latched.
  KeysBarSetActive(true);
  DiamondBarSetActive(true);
}

void UI::DisableUI() {
  if (!Instance()) return;
  Log::Info("Disabling UI");
  KeysBarSetActive(false);
  DiamondBarSetActive(false);
}

void UI::DisableKeys() { KeysBarSetActive(false); }

void UI::HideImmediately() {
  if (!Instance()) return;
  Log::Info("HideImmediately");
  TakeStep("HideKeyBarImmediate", KeysBar().Get(), &CurrencyBar::HideImmediate);
  TakeStep("HideDiamondBarImmediate", DiamondBar().Get(), &CurrencyBar::HideImmediate);
}

void UI::HideStrictlyImmediately() {
  if (!Instance()) return;
  TakeStep("HideKeyBarStrictlyImmediate", KeysBar().Get(), &CurrencyBar::HideStrictlyImmediate);
  TakeStep("HideDiamondBarStrictlyImmediate", DiamondBar().Get(), &CurrencyBar::HideStrictlyImmediate);
}

void UI::ShowStrictlyImmediately() {
  if (!Instance()) return;
  TakeStep("ShowKeyBarStrictlyImmediate", KeysBar().Get(), &CurrencyBar::ShowStrictlyImmediate);
  TakeStep("ShowDiamondBarStrictlyImmediate", DiamondBar().Get(), &CurrencyBar::ShowStrictlyImmediate);
}

void UI::ShowTip(Tip type) {
  if (!Instance()) return;
  Log::Error("{}", Text(Instance()->m_rewardVideoTip->LocalPosition()));
  Instance()->ShowRewardTip(type);
}

void UI::ShowRewardTip(Tip type) {
  // While one tip is up, a request for another is dropped, even if it is of the other type.
  if (m_showTip) return;
  m_showTip = true;
  (type == Tip::NotReady ? m_notReady : m_netError)->SetActive(true);
  // The tip comes down by 128 and by the height of the banner, so that the banner does not cover
  // it. From a rest of 700 with a banner of 90 it stops at 482; without a banner, at 572.
  const float shownY = m_height - TIP_SLIDE - std::max(m_bannerHeight, 0.0f);
  // The wait in HideRewardTip begins only when the slide has ended, so the tip stands still for
  // its full time.
  Tween::MoveLocalY(m_rewardVideoTip, shownY, TIP_SLIDE_TIME).Then(this, [this] { StartRoutine(HideRewardTip(true)); });
}

Routine UI::HideRewardTip(bool wait) {
  if (wait) co_await baselib::G::ThreeSeconds;
  // Tested after the wait, because another hide may have begun in the meantime, and both would
  // slide the same object.
  if (m_hideTip) co_return;
  m_hideTip = true;
  co_await Tween::MoveLocalY(m_rewardVideoTip, m_height, TIP_SLIDE_TIME);
  Log::Error("{}", m_height);
  // The flags fall only after the slide back, so a new tip cannot start from halfway. The routine
  // does not pause between here and its end, so no new tip can switch on its text just before both
  // are switched off.
  m_showTip = m_hideTip = false;
  m_notReady->SetActive(false);
  m_netError->SetActive(false);
}

}  // namespace presentation
