/*
 * Records where its rows rest, asks for a banner, then places the rows again in each update. The
 * shift is added to the resting place, not the current one, so it never builds up and rows return
 * once the banner is gone.
 */
#include "appshell/ads/layout_adapter.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace appshell {

namespace {

void Place(const std::vector<Ref<UiRect>>& rows, const std::vector<Vec2>& positions, float rise) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]) rows[i]->SetAnchoredPosition(positions[i] + Vec2(0, rise));
  }
}

}  // namespace

void LayoutAdapter::Describe(Fields<LayoutAdapter>& fields) {
  fields.Optional("adsPosition", &LayoutAdapter::adsPosition);
  fields.Optional("layouts_top", &LayoutAdapter::m_topRows);
  fields.Optional("layouts_bottom", &LayoutAdapter::m_bottomRows);
}

void LayoutAdapter::Started() {
  s_instance = this;
  // A missing row still gets an entry, which keeps rows and positions index for index; Place skips
  // it.
  for (const Ref<UiRect>& row : m_topRows) m_topPositions.push_back(row ? row->AnchoredPosition() : Vec2(0));
  for (const Ref<UiRect>& row : m_bottomRows) m_bottomPositions.push_back(row ? row->AnchoredPosition() : Vec2(0));
  AdUtils::ShowBanner(adsPosition);
}

void LayoutAdapter::Update() {
  // Turns pixels into canvas units: if DEFAULT_HEIGHT were 1000, a banner of 90 pixels on a screen
  // 900 high would give 100.
  const float height = std::max(0.0f, AdUtils::GetBannerRealSize().y) * Canvas::DEFAULT_HEIGHT / Screen::Size().y;
  // Follows the last request, which may differ from this adapter's own adsPosition.
  const bool isAtTop = AdUtils::adsPos == AdUtils::AdsPosition::Top;
  Place(m_topRows, m_topPositions, isAtTop ? -height : 0);
  Place(m_bottomRows, m_bottomPositions, isAtTop ? 0 : height);
}

}  // namespace appshell
