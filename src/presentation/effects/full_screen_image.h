#pragma once

#include "presentation/common.h"

namespace engine {
class UiRect;
}

namespace presentation {

/// Makes the image on its object cover the whole canvas undistorted, by letting it overhang.
class FullScreenImage final : public Component {
 public:
  static constexpr float SIZE_MAX_VALUE = 10000;
  static void Describe(Fields<FullScreenImage>& fields);

 private:
  void Enabled() override { Cover(); }
  /// A window, unlike a phone, can change its shape.
  void Update() override;

  void Cover();

  Ref<UiRect> m_topLevelCanvas;
  Vec2 m_coveredSize{0};
};

}  // namespace presentation
