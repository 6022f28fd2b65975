#pragma once

#include <functional>
#include <vector>

#include "core/saves/island/island.h"
#include "minigames/common.h"

namespace presentation {
class AnimatableButton;
}

namespace minigames {

/// The look of one island's wardrobe. The first object holds the OK button.
struct DressUpActivityThemeObjects {
  static void Describe(Fields<DressUpActivityThemeObjects>& fields);

  core::Island island = core::Island::Jungle;
  std::vector<Ref<Object>> gameObjects;
};

/// Dresses the wardrobe for the island that it is on.
class DressUpActivityTheme final : public Component {
 public:
  static void Describe(Fields<DressUpActivityTheme>& fields);

  void ApplyTheme(std::function<void(presentation::AnimatableButton&)> onThemeApplied);
  void CloseTheme();

  bool IsApplied() const { return m_isApplied; }

 private:
  Ref<Object> m_activityGO;
  std::vector<DressUpActivityThemeObjects> m_themeObjects;
  bool m_isApplied = false;
  std::vector<Ref<Object>> m_enabledGameobjects;
};

}  // namespace minigames
