#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The player's ears. Of several, the last enabled one hears; with none, every sound is heard as if from close by.
class SoundListener final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;

  static Ref<SoundListener> Current();

  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
