#pragma once

#include "engine/ui/ui_rect.h"
#include "minigames/common.h"

namespace minigames {

/// Marks the part of a progress bar that is shown and hidden.
/// Kept as part of the game's named set, though no scene places it.
class JumperProgressContainer final : public Component {};

/// A part of a progress bar that goes from its `min`, at no progress, to how it was authored, at the most.
class JumperProgressPart : public Component {
 public:
  static void Describe(Fields<JumperProgressPart>& fields) { fields.Optional("min", &JumperProgressPart::m_min); }

  /// Where a value of one range lands in another.
  static float Remap(float val, float from1, float to1, float from2, float to2) {
    return (val - from1) / (to1 - from1) * (to2 - from2) + from2;
  }

 protected:
  UiRect& GetRect() const { return m_rect ? *m_rect : *GetComponent<UiRect>(); }
  float Mapped(float progress) const { return Remap(progress, 0, m_mapMax, m_min, m_max); }

  Ref<UiRect> m_rect;
  float m_min = 0;
  float m_max = 0;
  float m_mapMax = 1;
};

/// The bar, which widens.
/// Kept as part of the game's named set, though no scene places it.
class JumperProgressFill final : public JumperProgressPart {
 public:
  void Prepare(float mapMax) {
    m_rect = GetComponent<UiRect>();
    m_mapMax = mapMax;
    m_size = GetRect().Size();
    m_max = m_width = m_size.x;
    GetRect().SetWidth(m_min);
  }
  void SetValue(float progress) { GetRect().SetWidth(Mapped(progress)); }

 private:
  Vec2 m_size{0};
  float m_width = 0;
};

/// The picture that rides on the bar's tip.
/// Kept as part of the game's named set, though no scene places it.
class JumperProgressIcon final : public JumperProgressPart {
 public:
  void Prepare(float mapMax) {
    m_rect = GetComponent<UiRect>();
    m_mapMax = mapMax;
    m_pos = GetRect().AnchoredPosition();
    m_max = m_pos.x;
    GetRect().SetAnchoredPosition({0, m_pos.y});
  }
  void SetValue(float progress) { GetRect().SetAnchoredPosition({Mapped(progress), GetRect().AnchoredPosition().y}); }

 private:
  Vec2 m_pos{0};
};

/// A bar that creeps towards the progress it is told, from 0 to 1. It starts hidden.
/// Kept as part of the game's named set, though no scene places it.
class JumperProgressController final : public Component {
 public:
  void Show(bool immediate) { SetVisible(true, immediate); }
  void Hide(bool immediate) { SetVisible(false, immediate); }
  void UpdateProgress(float val) { m_target = val; }
  bool IsVisible() const { return m_isVisible; }
  float Current() const { return m_current; }

  static constexpr float RANGE_MAX = 1.0f;
  static constexpr float SHOW_HIDE_DURATION = 0.5f;

 private:
  void Started() override;
  void Update() override;
  void SetVisible(bool isVisible, bool immediate);

  Ref<UiRect> m_rect;
  Ref<JumperProgressContainer> m_container;
  Ref<JumperProgressFill> m_fill;
  Ref<JumperProgressIcon> m_icon;
  float m_current = 0;
  float m_target = 0;
  bool m_isVisible = true;
};

}  // namespace minigames
