#pragma once

#include <vector>

#include "appshell/ads/ad_utils.h"

namespace engine {
class UiRect;
}

namespace appshell {

/// Asks for a banner when its screen starts, and keeps rows of the interface clear of it.
class LayoutAdapter final : public Component {
 public:
  static void Describe(Fields<LayoutAdapter>& fields);

  /// The one started last. The end of any adapter clears it, so additive scenes must hold none.
  static Ref<LayoutAdapter> Instance() { return s_instance; }

  /// Where this screen wants its banner.
  AdUtils::AdsPosition adsPosition = AdUtils::AdsPosition::Top;

 private:
  void Started() override;
  void Update() override;
  void Destroyed() override { s_instance = nullptr; }

  static inline Ref<LayoutAdapter> s_instance;

  std::vector<Ref<UiRect>> m_topRows;
  std::vector<Ref<UiRect>> m_bottomRows;
  /// Where the rows rest, index for index.
  std::vector<Vec2> m_topPositions;
  std::vector<Vec2> m_bottomPositions;
};

}  // namespace appshell
