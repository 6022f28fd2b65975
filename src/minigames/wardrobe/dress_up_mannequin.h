#pragma once

#include <memory>

#include "core/foundation/singleton.h"
#include "minigames/common.h"

namespace engine {
class Skin;
}

namespace world {
class CharacterAnimations;
}

namespace minigames {

/// The copy of the creature on the wardrobe's stand: it wears whatever the creature is given, and shows off.
class DressUpMannequin final : public core::Singleton<DressUpMannequin> {
 public:
  static constexpr int DRESSUP_EXIT_ANIM_INDEX = 16;
  static void Describe(Fields<DressUpMannequin>& fields);

  /// Then back to idle. Each of these does nothing in a scene without a mannequin.
  static void PlayDressUpAnimation(int animationIndex);
  /// The goodbye, then the callback and idle.
  static void PlayDressUpExitAnimation(Callback callback);
  static void SetSkin(std::shared_ptr<Skin> skin);

  world::CharacterAnimations& Animations() const { return *m_animations; }

 private:
  void Created() override;
  Routine AfterAnimation(float duration, Callback callback);

  Ref<world::CharacterAnimations> m_animations;
  Routine m_pending;
};

}  // namespace minigames
