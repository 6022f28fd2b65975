#pragma once

#include "minigames/common.h"
#include "presentation/tweens/tween_animator.h"

namespace minigames {

/// A row of hearts, which the first report of a game's health builds.
class MinigamePlayerUI final : public Component {
 public:
  static void Describe(Fields<MinigamePlayerUI>& fields);

  void UpdateHealthValues(int targetHealth);
  void CreateHearts(int count);
  int CurrentHealth() const { return m_currentHealth; }
  int DefaultHealth() const { return m_defaultHealth; }

 private:
  enum Preset { APPEAR, DISAPPEAR };

  void Enabled() override;
  void Disabled() override;

  Ref<Object> m_panelGO;
  /// Its second child is the heart itself.
  Template<> m_heartPrefab;
  std::vector<Ref<presentation::TweenAnimator>> m_heartAnimators;
  int m_currentHealth = 0;
  int m_defaultHealth = 0;
};

}  // namespace minigames
