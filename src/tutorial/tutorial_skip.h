#pragma once

#include "tutorial/common.h"

namespace core {
class BlackFader;
}

namespace engine {
class Label;
}

namespace world {
class ItemsBag;
class PortableItem;
}  // namespace world

namespace tutorial {

/// A developer's panel that ends the first run at once and changes the game's speed. It hides itself as it starts.
/// Kept as part of the game's named set, though no scene places it.
class TutorialSkip final : public Component {
 public:
  static constexpr const char* TIME_SCALE_TEXT_BASE = "Timescale: ";

  static void Describe(Fields<TutorialSkip>& fields);

  /// Carries the scene's egg home, as the boat would.
  void Skip();
  void IncrementTimeScale();
  void DecrementTimeScale();

 private:
  void Started() override { Owner().SetActive(false); }

  void ShowTimeScale();

  Ref<core::BlackFader> blackFader;
  Ref<world::ItemsBag> itemsBag;
  Ref<world::PortableItem> egg;
  Ref<Label> timeScaleText;
};

}  // namespace tutorial
