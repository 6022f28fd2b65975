#pragma once

#include "engine/ui/ui_rect.h"
#include "minigames/common.h"

namespace minigames {

/// Marks the part of a progress bar that is shown and hidden.
class JumperProgressContainer final : public Component {};

/// A part of a progress bar that goes from its `min` to how it was authored.
class JumperProgressPart : public Component {
 public:
  static void Describe(Fields<JumperProgressPart>& fields) { fields.Optional("min", &JumperProgressPart::m_min); }

 protected:
  UiRect& GetRect() const { return *GetComponent<UiRect>(); }

  float m_min = 0;
  float m_max = 0;
};

/// The bar, which widens.
class JumperProgressFill final : public JumperProgressPart {
 public:
  void Prepare() { m_max = GetRect().Width(); }
  void SetValue(float share) { GetRect().SetWidth(LerpUnclamped(m_min, m_max, share)); }
};

/// The picture that rides on the bar's tip.
class JumperProgressIcon final : public JumperProgressPart {
 public:
  void Prepare() { m_max = GetRect().AnchoredPosition().x; }
  void SetValue(float share) {
    GetRect().SetAnchoredPosition({LerpUnclamped(m_min, m_max, share), GetRect().AnchoredPosition().y});
  }
};

/// A bar that creeps towards the progress it is told, from 0 to 1. It starts hidden.
class JumperProgressController final : public Component {
 public:
  void Show(bool immediate) { SetVisible(true, immediate); }
  void Hide(bool immediate) { SetVisible(false, immediate); }
  void UpdateProgress(float value) { m_target = value; }

 private:
  void Started() override;
  void Update() override;
  void SetVisible(bool isVisible, bool immediate);

  Ref<JumperProgressContainer> m_container;
  Ref<JumperProgressFill> m_fill;
  Ref<JumperProgressIcon> m_icon;
  float m_current = 0;
  float m_target = 0;
  bool m_isVisible = true;
};

}  // namespace minigames
