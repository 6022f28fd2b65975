#pragma once

#include "minigames/common.h"

namespace engine {
class Sprite;
}

namespace minigames {

/// A decoration that fades in when what it belongs to has been built.
class DragDropReward : public Component {
 public:
  enum class DragDropRewardState { STATE_STATIC, STATE_APPEARING };

  static constexpr float ANIM_DURATION = 0.25f;

  /// Transparent and switched off.
  void Initialize();
  /// Switches it on and fades it in.
  void Show();
  void Enable() { Owner().SetActive(true); }
  void Disable() { Owner().SetActive(false); }
  /// Transparent again, but left as it is shown or hidden.
  void Reset();

  DragDropRewardState State() const { return m_state; }
  Ref<Sprite> SpriteRenderer() const { return m_sr; }

 private:
  void Update() override;
  void ApplyAlpha(float alpha);

  Ref<Sprite> m_sr;
  Color m_color;
  float m_transparent = 0;
  float m_opaque = 1;
  float m_timer = 0;
  DragDropRewardState m_state = DragDropRewardState::STATE_STATIC;
};

/// Fades in when a part settles on its target; place it under the target.
class DragDropPartReward final : public DragDropReward {};

/// Fades in when every part of a batch is placed; place it under the batch.
class DragDropBatchReward final : public DragDropReward {};

}  // namespace minigames
